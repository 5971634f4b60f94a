/*
 * Lets the player shape a curve through eight points and compares the row of each point with a
 * fixed pattern. A button picks the point, the slider moves it, and each redraw records the row of
 * the chosen point before testing the whole pattern. Nothing responds until the systems puzzle is
 * complete, and a match ends the input and starts the scan.
 */
#include "tessark/rooms/room11/RadarPuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room11/CloseupRoom11_4.h"

namespace tessark::room11 {
namespace {

constexpr std::array correctPositions{1, 3, 1, 3, 0, 1, 3, 0};
constexpr Notches ROWS{.spacing = 98, .first = 135};
constexpr double HIGHEST_POINT = 125;
constexpr double SELECTOR_STEP = 92;

}  // namespace

RadarPuzzle::RadarPuzzle(CloseupRoom11_4& cockpit) : View("Room11RadarPuzzle"), main(cockpit) {
    for (int index = 0; index < std::ssize(buttons); ++index)
        onPress(*buttons[index], &RadarPuzzle::choosePoint, index);
    slider.onlyIf([this] { return powered(); })
        .sounds("Click", "Click")
        .raisesView()
        .onMove(&RadarPuzzle::movePoint)
        .onEnd(&RadarPuzzle::redraw)
        .arm();
    bg4.show();
    curve.setMouseEnabled(false);
    redraw();
}

bool RadarPuzzle::powered() {
    if (!main.systemsPzlComplete) sound("Deny");
    return main.systemsPzlComplete;
}

void RadarPuzzle::choosePoint(int index) {
    if (!powered()) return;
    sound("flashlight");
    chosen = index;
    tween(selector, 0.35).x(firstSelectorX + index * SELECTOR_STEP);
    // The new point is already chosen while the slider still stands where the old one left it, so
    // dragging waits until the slider has arrived.
    slider.disarm();
    // The slider's x mirrors the point's y: at y 233 it goes 233 - 125 = 108 along the track.
    tween(slider2, 0.25).x(slider.track.x + points[index]->y() - HIGHEST_POINT).then([this] {
        if (!puzzleCompl) slider.arm();
    });
}

void RadarPuzzle::movePoint(Point way) {
    points[chosen]->moveBy({0, way.x});
    redraw();
}

void RadarPuzzle::redraw() {
    // The scan has cleared the curve for good, and a late redraw would bring it back.
    if (puzzleCompl) return;
    std::vector<Point> places;
    for (const Clip* point : points) places.push_back(point->position());
    curve.clear();
    curve.curve(places.front(), stage::curveThrough(places), 4, 0x45920B);

    currentPositions[chosen] = ROWS.nearest(places[chosen].y);
    // A point that has not been recorded holds no value and equals no row, so it fails the test
    // even if it happens to stand in the right place.
    if (std::equal(correctPositions.begin(), correctPositions.end(), currentPositions.begin())) scan();
}

void RadarPuzzle::scan() {
    puzzleCompl = true;
    curve.clear();
    for (Clip* point : points) point->hide();
    for (Clip* button : buttons) offPress(*button);
    slider.disarm();

    sound("Sonar", 0.4);
    Clip& scan_line = child("scan_line");
    tween(scan_line, 5).rotation(scan_line.rotation() + 360).alpha(1).then([this, &scan_line] {
        tween(scan_line, 1).alpha(0);
    });
    for (const char* found : {"coordinates", "radar_image"}) tween(child(found), 4).alpha(1).delay(1);
    main.radarPuzzleDone();
}

}  // namespace tessark::room11
