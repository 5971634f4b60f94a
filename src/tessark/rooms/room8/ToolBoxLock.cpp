/*
 * Slides a pin and turns a dial, neither of which can be grabbed while the other is held, and
 * draws a bolt when the pin is let go at an end of its cross. A drag moves only sliderTarget, and
 * update lets the slider follow it. The boundaries are read once, at the start of a drag, so they
 * hold only while the dial keeps its quarter.
 */
#include "tessark/rooms/room8/ToolBoxLock.h"

#include "tessark/rooms/room8/CloseupRoom8_5.h"

namespace tessark::room8 {

ToolBoxLock::ToolBoxLock(CloseupRoom8_5& locker) : View("ToolBoxLock"), host(locker) {
    // Never both at once, not even after a lost release: the dial could wall the pin in.
    pin.onlyIf([this] { return !dial.held(); });
    dial.onlyIf([this] { return !rotating && !pin.held(); });

    pin.onStart(&ToolBoxLock::startSliderDrag)
        .onMove(&ToolBoxLock::onMouseMove)
        .onEnd(&ToolBoxLock::stopSliderDrag)
        .arm();
    dial.turnedBy(&ToolBoxLock::updateRotation).onStart(&ToolBoxLock::startRotate).onEnd(&ToolBoxLock::snapDial).arm();
    onTick(&ToolBoxLock::update);
}

void ToolBoxLock::update() {
    constexpr double easing = 6;
    // Covers a sixth of the remaining way each tick: from 60 away the pin moves 10, then about
    // 8.3.
    slider.moveBy((sliderTarget - slider.position()) * (1 / easing));
}

void ToolBoxLock::startSliderDrag() {
    sliderDirection = sliderPosition.column != 2 ? Axis::horizontal
                      : sliderPosition.row != 2  ? Axis::vertical
                                                 : Axis::none;
    boundaries = maze.getWheelBoundaries(slider.position());
}

// From the centre stop the first move picks the axis, a tie going to vertical. At any other stop
// startSliderDrag has already fixed it to the arm the pin is on.
void ToolBoxLock::onMouseMove(Point way) {
    if (sliderDirection == Axis::none) {
        sliderDirection = std::abs(way.x) > std::abs(way.y) ? Axis::horizontal : Axis::vertical;
    }
    const Point along = sliderDirection == Axis::horizontal ? Point{way.x, 0} : Point{0, way.y};
    sliderTarget = boundaries.hold(sliderTarget + along);
}

void ToolBoxLock::stopSliderDrag() {
    sliderPosition = Maze::Stop::nearest(sliderTarget);
    sliderTarget = sliderPosition.place();
    checkForComplete();
}

void ToolBoxLock::checkForComplete() {
    for (Bolt& bolt : bolts) {
        // Drawing shifts the marker and the bar from where they stand, so a second visit to the
        // same end must not draw again.
        if (bolt.end == sliderPosition && !bolt.open) draw(bolt);
    }
    if (!std::ranges::all_of(bolts, &Bolt::open)) return;
    pin.finish();
    host.puzzleComplete();
}

void ToolBoxLock::draw(Bolt& bolt) {
    sound("UnscrewBolt");
    bolt.open = true;
    show(bolt.lamp);
    tween(bolt.marker, 0.4).position(bolt.marker.position() + bolt.markerWay).ease(Ease::strongIn);
    tween(bolt.bar, 0.4).x(bolt.bar.x() + bolt.barWay).ease(Ease::strongIn);
}

// The limits are offsets from the present angle: at 90, a back of -30 and a forth of 45 allow 60
// to 135.
void ToolBoxLock::startRotate() {
    const Maze::Limits limits = maze.rotationLimits(sliderPosition);
    rotating = true;
    currentRot = wheel.rotation();
    minRot = currentRot + limits.back;
    maxRot = currentRot + limits.forth;
}

void ToolBoxLock::updateRotation(double step) {
    currentRot = std::clamp(currentRot + step, minRot, maxRot);
    wheel.setRotation(currentRot);
}

void ToolBoxLock::snapDial() {
    // Half a turn takes the sign of the present angle, so a wheel at -170 settles 10 degrees on at
    // -180 and does not swing round to 180.
    const std::array<double, 4> dialPositions{0, 90, std::copysign(180.0, wheel.rotation()), -90};
    // The maze takes the new quarter before the tween ends, so a pin grabbed meanwhile already
    // meets the final walls.
    maze.turnTo(Maze::nearestQuarter(wheel.rotation()));
    tween(wheel, 0.5).rotation(dialPositions[maze.quarter()]).ease(Ease::backOut).then([this] { rotating = false; });
}

}  // namespace tessark::room8
