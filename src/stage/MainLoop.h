#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/Desktop.h"
#include "stage/Renderer.h"

namespace stage {

/// Runs a stage in a window: sixty ticks a second whatever the display's rate, and a frame only when there is
/// something new to see.
class MainLoop {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration TICK = Clock::duration(std::chrono::seconds(1)) / 60;

    /// After a stall the game catches up by this many ticks at most, and lets the rest of the time go.
    static constexpr int MOST_TICKS_AT_ONCE = 6;

    MainLoop(Stage& stage, platform::Window& window);

    /// Until the window is closed or the stage wants to quit.
    void run();

    /// One round of `run`, that long after the last one. False when it is time to end.
    bool advance(Clock::duration elapsed);

private:
    void queue(const platform::Input& input);
    void deliverInput();

    Stage& stage_;
    platform::Window& window_;
    std::optional<Renderer> renderer_;
    std::deque<platform::Input> inputs_;
    Clock::duration owed_{};
};

}  // namespace stage
