/*
 * Turns the balls around a chosen centre by 60 degrees at a time and tests the blue ones after
 * each turn. The balls' starting positions are the fixed places for the whole game: turns end on
 * them and targets are numbered by them. While a turn runs, further turns are locked out.
 */
#include "tessark/rooms/room15/SpinningUnlock.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room15/CloseupRoom15_2.h"

namespace tessark::room15 {

namespace {

constexpr int BLUE_BALLS = 6;
// Numbers of places, counted from 1 in the order of the balls' starts. Any blue ball may fill any
// of them.
constexpr int TARGETS[BLUE_BALLS] = {1, 2, 4, 8, 10, 11};

}  // namespace

SpinningUnlock::SpinningUnlock(CloseupRoom15_2& host) : View("SpinningUnlock"), main(host) {
    selector.stop();
    for (const Clip* ball : balls) points.push_back(ball->position());
    for (int number = 1; Clip * centre : centres) onClick(*centre, &SpinningUnlock::btnClicked, number++);
    onClick(child("btnLeft"), &SpinningUnlock::rotateClicked, -60.0);
    onClick(child("btnRight"), &SpinningUnlock::rotateClicked, 60.0);
}

void SpinningUnlock::btnClicked(int number) {
    sound("UICLICK");
    rotationPoint = centres[number - 1]->position();
    selector.gotoAndStop(number);
    show(selector);
}

void SpinningUnlock::rotateClicked(double degrees) {
    if (!canClick || !rotationPoint) return;
    sound("UICLICK");
    canClick = false;
    for (Clip* ball : balls) {
        const Point arm = ball->position() - *rotationPoint;
        // The distance from the centre decides which balls belong to its ring. A ball 65 or less
        // away, or 190 or more, stays put.
        if (!strictlyBetween(arm.length(), 65, 190)) continue;
        tween(*ball, 0.3).position(snapToPoint(*rotationPoint + stage::Matrix::rotation(degrees) * arm));
    }
    // Must stay longer than the 0.3 second tween, so that the test and the next turn read balls at
    // rest.
    after(0.5, &SpinningUnlock::rotationComplete);
}

// Landing on a stored place keeps rounding errors from building up over many turns, and lets
// onTarget compare positions exactly.
Point SpinningUnlock::snapToPoint(Point place) const {
    return std::ranges::min(points, {}, [&](Point home) { return (home - place).length(); });
}

bool SpinningUnlock::onTarget(const Clip& ball) const {
    return std::ranges::any_of(TARGETS, [&](int target) { return points[target - 1] == ball.position(); });
}

void SpinningUnlock::rotationComplete() {
    // Once solved, canClick stays false, and that is what keeps the two rotate buttons dead, as
    // their handlers are not removed.
    canClick = !std::all_of(balls.begin(), balls.begin() + BLUE_BALLS, [this](Clip* ball) { return onTarget(*ball); });
    if (canClick) return;
    for (Clip* centre : centres) offClick(*centre);
    after(0.5, [this] { main.spinUnlockComplete(); });
}

}  // namespace tessark::room15
