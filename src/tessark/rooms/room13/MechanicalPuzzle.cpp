/*
 * Turns four needles, each with a pair of wheels, after a magnet that the player drags. Placing
 * the magnet swings them round with a tween and then arms the drag; while the magnet is held,
 * followMagnet sets the rotations directly and checkLamp lights a lamp for each needle inside its
 * window. Four lit lamps end the puzzle and call the closeup.
 */
#include "tessark/rooms/room13/MechanicalPuzzle.h"

#include <algorithm>

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room13/CloseupRoom13_5.h"

namespace tessark::room13 {
namespace {

// The bounds are needle rotations in degrees, and fade is the time its lamp takes to light or go
// out. At 130 the first needle lights its lamp.
constexpr struct {
    double low, high, fade;
} WINDOWS[] = {{125, 135, 1}, {-155, -145, 1}, {95, 105, 0.5}, {-115, -105, 0.5}};

constexpr double radiance = 57.29577951308232;
constexpr double GEARING = 4;

}  // namespace

MechanicalPuzzle::MechanicalPuzzle(CloseupRoom13_5& host) : View("Room13MechanicalPuzzle"), main(host) {
    onPress(magnetBtn, &MechanicalPuzzle::placeMagnet);
    drag.sounds("Click").raisesView().endsOver(*this).whileHeld(&MechanicalPuzzle::followMagnet);
}

/// Where the magnet lies as a needle sees it, in degrees clockwise from straight down.
double MechanicalPuzzle::bearing(int needle) const {
    // With x before y, atan2 measures from the downward axis. A magnet straight below gives 0, and
    // one level with the needle on its left gives 90.
    return -std::atan2(magnet.x() - needles[needle]->x(), magnet.y() - needles[needle]->y()) * radiance;
}

void MechanicalPuzzle::placeMagnet() {
    if (!useItem("Room13Magnet")) return sound("Deny");
    sound("Click");
    show(magnet);
    hide(magnetBtn);
    for (int i = 0; i < 4; ++i) {
        const double angle = bearing(i);
        tween(*needles[i], 1.5).rotation(angle + 180).ease(Ease::backOut);
        tween(*wheels[i], 1.5).rotation(GEARING * angle).ease(Ease::backOut);
        // The drag waits for the swing to end, as followMagnet sets the same rotations that the
        // tweens are driving.
        tween(*counterWheels[i], 1.5).rotation(-GEARING * angle).ease(Ease::backOut).then([this] { drag.arm(); });
    }
}

void MechanicalPuzzle::followMagnet() {
    for (int i = 0; i < 4; ++i) {
        const double angle = bearing(i);
        needles[i]->setRotation(angle + 180);
        wheels[i]->setRotation(GEARING * angle);
        counterWheels[i]->setRotation(-GEARING * angle);
    }
    // Reads the lamps as the previous call left them, so the puzzle ends one call after the fourth
    // lamp lights.
    if (std::ranges::count(lightOn, true) == 4) puzzleComplete();
    for (int i = 0; i < 4; ++i) checkLamp(i);
}

void MechanicalPuzzle::checkLamp(int needle) {
    const auto& window = WINDOWS[needle];
    const bool inside = strictlyBetween(needles[needle]->rotation(), window.low, window.high);
    // A lamp that is already lit is left alone, so its sound and fade come once per entry into the
    // window.
    if (inside && lightOn[needle]) return;
    if (inside) sound("flashlight");
    lightOn[needle] = inside;
    tween(*lamps[needle], window.fade).alpha(inside ? 1 : 0);
}

void MechanicalPuzzle::puzzleComplete() {
    sound("LeverPulled", 0.8);
    drag.finish();
    after(1, [this] { main.mechanicalPuzzleComplete(); });
}

}  // namespace tessark::room13
