/*
 * A clip that flies over and over: it waits, moves in a straight line while it spins and its scale
 * swings, and waits again. One counter of ticks drives the cycle, and planFlight starts each round
 * by drawing the wind and the wait and setting the counter to 0.
 */
#include "tessark/effects/Flyer.h"

#include "tessark/effects/Chance.h"

namespace tessark {
namespace {

constexpr int SHORTEST_WAIT = 30;
constexpr int LONGEST_WAIT = 229;
constexpr double SPIN = 4;

}  // namespace

Flyer::Flyer(const stage::Layout& layout, const Kind& kind) : Clip(layout), kind_(kind), start_(layout.pose) {
    start_.scaleX += randomBetween(-0.02, 0.02);
    start_.scaleY += randomBetween(-0.02, 0.02);

    const double xscale_speed = randomBetween(20, 30);
    const double yscale_speed = xscale_speed - randomBetween(5, 10);
    // Has an entry for the highest count that fly can look up: a wait of 229 and 100 flight ticks
    // need index 329.
    for (int k = 0; k <= LONGEST_WAIT + kind.flightTicks; ++k) {
        flutter_.push_back({start_.scaleX * std::cos(k / xscale_speed), start_.scaleY * std::cos(k / yscale_speed)});
    }

    child("shape").gotoAndStop(static_cast<int>(std::lround(randomBetween(1, kind.looks))));
    setMouseEnabled(false);
    hide();
    planFlight();
    onTick(&Flyer::tick);
}

void Flyer::pause(bool flag) {
    paused = flag;
    setVisible(!paused && inFlight());
}

void Flyer::tick() {
    if (paused) return;
    ++counter;
    // The first tick of a round undoes what the last flight did to place, rotation and scale.
    // Without it each flight would begin where the last one ended.
    if (counter == 1) returnToStart();
    if (inFlight()) fly();
    if (counter >= dead_time + kind_.flightTicks) planFlight();
    setVisible(inFlight());
}

void Flyer::returnToStart() {
    moveTo(start_.position);
    setRotation(start_.rotation);
    setScale(start_.scaleX, start_.scaleY);
    setAlpha(1);
}

void Flyer::fly() {
    rotateBy(SPIN);
    setScale(flutter_[counter].x, flutter_[counter].y);
    moveBy(step_);
}

void Flyer::planFlight() {
    const double wind_speed = randomBetween(kind_.slowest, kind_.fastest);
    const double wind_degree = stage::toRadians(randomBetween(kind_.firstHeading, kind_.lastHeading));
    step_ = stage::Point{std::cos(wind_degree), std::sin(wind_degree)} * wind_speed;
    // The cast cuts off fractions, so the added 1 lets the longest wait itself come up: 229.7
    // gives 229.
    dead_time = static_cast<int>(randomBetween(SHORTEST_WAIT, LONGEST_WAIT + 1));
    counter = 0;
}

void pauseFlyers(const std::vector<Flyer*>& flyers, bool flag) {
    for (Flyer* flyer : flyers) flyer->pause(flag);
}

}  // namespace tessark
