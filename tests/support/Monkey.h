#pragma once

#include <random>

#include "playtest/Driver.h"

namespace test {

/// Seeded random input: taps, drags and turns aimed at the controls that listen, mixed with the back key, the menus,
/// deactivation, and presses and releases that go astray.
class Monkey {
public:
    Monkey(playtest::Driver& play, int level, int seed) : play_(play), level_(level), chance_(seed) {}

    /// Sends about that many events, and ends with the pointer up, in the level.
    void run(int inputs);

private:
    void act();
    void gesture(stage::Point from);
    void returnToLevel();
    stage::Point liveSpot();
    stage::Point anySpot();
    int below(int count) { return static_cast<int>(chance_() % static_cast<unsigned>(count)); }

    playtest::Driver& play_;
    int level_;
    std::mt19937 chance_;
    int inputs_ = 0;
};

}  // namespace test
