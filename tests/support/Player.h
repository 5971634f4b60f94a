#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"

namespace test {

using playtest::Options;
using stage::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr platform::Size SCREEN_4_3{1024, 768};
constexpr platform::Size SCREEN_16_9{1333, 750};
constexpr platform::Size SCREEN_2_1{1500, 750};

/// The driver as tests use it. A test fails if the game has asked for a part, picture, class or sound that is not
/// there.
class Player : public playtest::Driver {
public:
    explicit Player(const Options& options = {}) : Driver(options) {}

    /// Starts in a level.
    explicit Player(int number, const Options& options = {}) : Driver(options) { level(number); }

    ~Player() override;

    /// Taps the scene button of a closeup, counted from 1.
    void open(int closeup);

    /// Selects an item, unless it is selected, and taps a part.
    void use(const std::string& type, const std::string& path);

    void combine(const std::string& first, const std::string& second);

    /// Goes back until the scene shows.
    void backToScene();

    /// Opens the options, lets time pass, and closes them.
    void lookAtOptions(double seconds);

    /// Waits for the level to hand over, and checks that it was recorded with that many coins and left no loop playing.
    void expectCompleted(int number, int coins = 3);

    /// The name of the scene, closeup or panel that is on top.
    std::string view();

    /// Writes a screenshot if this player keeps an album. Each view that is entered gets one by itself; call this for
    /// a state that is worth seeing, such as a clue or a solved puzzle.
    void look(const std::string& caption);

    /// The folder that screenshots go to, or none.
    std::filesystem::path album;

    /// Runs after each tap or drag: the interruptions of the common tests.
    std::function<void()> interlude;

private:
    void gestureDone() override;

    std::string lastView_;
    int shots_ = 0;
    bool inInterlude_ = false;
};

}  // namespace test
