/*
 * Runs a compass lock with three drag controls, which set the large wheel's heading, the parts
 * inside the inner circle, and a band that is read as one of ten stops. None of them disturbs a
 * value that the lock reads from another, so they can be set in any order. Letting go of any one
 * tests all three. A match squares up the pieces, finishes the controls and tells the host half a
 * second later.
 */
#include "tessark/rooms/room15/CompassPuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room15/CloseupRoom15_4.h"

namespace tessark::room15 {

namespace {

constexpr Notches STOPS{.spacing = 68, .first = -344};
constexpr double BAND_TOP = -340, BAND_BOTTOM = 260;
// One angle for each stop. The band's limits, -340 and 260, lie nearest to stops 0 and 9, so the
// index stays inside this table.
constexpr double ARROW_ANGLES[] = {160, 140, 120, 100, 80, 40, 20, 0, -20, -40};

}  // namespace

CompassPuzzle::CompassPuzzle(CloseupRoom15_4& host) : View("Room15CompassPuzzle"), main(host) {
    large_wheel.rotateBy(50);
    ic.rotateBy(90);
    w1.rotateBy(140);
    w2.rotateBy(60);
    small_arrow.setRotation(40);

    wheel.about(ic).onTurn([this](double step) { ic.rotateBy(-step); });
    wheel.sounds("UICLICK", "UICLICK").onEnd(&CompassPuzzle::checkComplete);
    circle.sharesStepWith(wheel).onTurn(&CompassPuzzle::turnInnerCircle);
    circle.sounds("UICLICK").onEnd(&CompassPuzzle::checkComplete);
    knob.sharesStepWith(wheel).refuseIf([this](double step) { return stopsAtBandEnd(step); });
    knob.turnedBy(&CompassPuzzle::moveBand).sounds("UICLICK").onEnd(&CompassPuzzle::rotateSmallWheel);
    for (Turn* control : {&wheel, &circle, &knob}) control->movesOver(*this).endsOver(*this).arm();
}

void CompassPuzzle::turnInnerCircle(double step) {
    w1.rotateBy(step);
    w2.rotateBy(3 * step);
}

// Refuses just the steps that lead outwards, so the knob can still turn back from either end. The
// slider is put at 27 degrees on that side, which stops small errors adding up between it and the
// band.
bool CompassPuzzle::stopsAtBandEnd(double step) {
    const bool atEnd = (band3.y() <= BAND_TOP && step < 0) || (band3.y() >= BAND_BOTTOM && step > 0);
    if (atEnd) slider.setRotation(std::copysign(27, step));
    return atEnd;
}

void CompassPuzzle::moveBand(double step) {
    slider.rotateBy(0.7 * step);
    band3.setY(std::clamp(band3.y() + 8 * step, BAND_TOP, BAND_BOTTOM));
}

void CompassPuzzle::rotateSmallWheel() {
    // A band at 120 lies (120 + 344) / 68 = 6.8 spacings along and counts as stop 7, the one the
    // lock wants. The stop is read on release, not during the drag.
    sliderPosition = STOPS.nearest(band3.y());
    tween(small_arrow, 0.4).rotation(ARROW_ANGLES[sliderPosition]);
    // The knob may be the last thing set, so it tries the lock as the wheels do.
    checkComplete();
}

void CompassPuzzle::checkComplete() {
    // Both needles have two ends, so each is right in two places.
    const double heading = large_wheel.rotation(), needle = std::abs(w1.rotation());
    const bool onCourse = strictlyBetween(heading, 72, 76) || strictlyBetween(heading, -108, -102);
    if (sliderPosition != 7 || !onCourse || !(needle < 2 || needle > 178)) return;

    sound("Insert");
    // The test allows a few degrees of play, so the pieces jump to their exact pose. A needle at
    // 179 goes to 0, which looks the same as it has two ends.
    w1.setRotation(0);
    w2.setRotation(0);
    large_wheel.setRotation(75);
    for (Turn* control : {&wheel, &circle, &knob}) control->finish();
    after(0.5, [this] { main.compassSet(); });
}

}  // namespace tessark::room15
