/*
 * Couples two sliders into a lock: dragging the key slider shifts four obstacles, and releasing it
 * works out how far the bolt may travel. Releasing the bolt settles it at the nearest whole
 * position. At the last position both sliders are finished and the host closeup is told.
 */
#include "tessark/rooms/room9/TrunkUnlockPuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room9/ShipCabinCloseup.h"

namespace tessark::room9 {

namespace {

/// How far each obstacle moves down for a unit of the key slider's way.
constexpr std::array RATES{-1.5, 0.65, -0.95, 1.8};
/// How far a bar's gauge moves for a unit of its bar's way.
constexpr double GAUGE_SCALE = 0.3;

constexpr double BOLT_START = 880;
constexpr double blockWidth = 155;
constexpr double RATTLE = 20;

}  // namespace

TrunkUnlockPuzzle::TrunkUnlockPuzzle(ShipCabinCloseup& host) : View("TrunkUnlockPuzzle"), main(host) {
    keySlider.raisesView()
        .sounds("", "UI_distinct")
        .onMove(&TrunkUnlockPuzzle::moveObstacles)
        .onEnd(&TrunkUnlockPuzzle::setBoltRange)
        .arm();
    bolt.raisesView()
        .sounds("UI_distinct")
        .onStart([this] { stage::killTweensOf(bolt.part); })
        .onEnd(&TrunkUnlockPuzzle::snapBolt)
        .arm();
}

void TrunkUnlockPuzzle::moveObstacles(Point way) {
    for (std::size_t i = 0; i < RATES.size(); ++i) {
        obstacles[i]->moveBy({0, RATES[i] * way.x});
        gauges[i]->moveBy({0, RATES[i] * way.x * GAUGE_SCALE});
    }
}

bool TrunkUnlockPuzzle::isOpen(int obstacle) const {
    // Callers may ask for index -1 or 4, at either end of the row; both count as closed.
    return obstacle >= 0 && obstacle < std::ssize(obstacles) && strictlyBetween(obstacles[obstacle]->y(), -275, -185);
}

void TrunkUnlockPuzzle::setBoltRange() {
    const bool ahead = isOpen(sliderPosition), behind = isOpen(sliderPosition - 1);
    const double rest = BOLT_START - blockWidth * sliderPosition;
    const double onwards = (ahead ? blockWidth : 0) + RATTLE;
    // At position 0 with obstacle 0 open, rest is 880, onwards 175 and backwards 40, so the track
    // runs from 705 to 920.
    const double backwards = behind ? blockWidth + RATTLE : ahead ? 2 * RATTLE : RATTLE;
    bolt.track.x = rest - onwards;
    bolt.track.width = onwards + backwards;
}

void TrunkUnlockPuzzle::snapBolt() {
    // Positions grow as x falls: at x 800 the quotient is about -0.52, which rounds to -1 and
    // gives position 1.
    sliderPosition = -roundHalfUp((bolt.part.x() - BOLT_START) / blockWidth);
    tween(bolt.part, 0.1).x(BOLT_START - blockWidth * sliderPosition);
    drag_btn.setX(bolt.part.x());
    if (sliderPosition != std::ssize(obstacles)) return;
    keySlider.finish();
    bolt.finish();
    main.unlockPuzzleComplete();
}

}  // namespace tessark::room9
