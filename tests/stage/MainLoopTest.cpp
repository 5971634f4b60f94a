/*
 * Drives the loop with made-up lengths of time over a bare stage and a fake window. A test sets
 * what the window will report, calls advance, and then reads what came of it: ticks counted,
 * listeners called, frames shown, or whether the loop goes on. The count of frames is reset as it
 * is read, so each reading covers only its own five ticks.
 */
#include "stage/MainLoop.h"

#include <gmock/gmock.h>

#include "stage/Picture.h"
#include "support/BareStage.h"
#include "support/FakeWindow.h"

namespace {

using namespace std::chrono_literals;
using stage::MainLoop;
using stage::Pointer;
using Kind = platform::Input::Kind;

struct MainLoopTest : testing::Test, BareStage {
    FakeWindow window;
    MainLoop loop{*stage, window};

    /// The frames that a few more ticks show.
    int framesShown() {
        for (int i = 0; i < 5; ++i) loop.advance(MainLoop::TICK);
        return std::exchange(window.frames, 0);
    }
};

TEST_F(MainLoopTest, TicksSixtyTimesASecondAtAnyRateAndLetsAStallGo) {
    for (const auto round : {1ms, 8ms, 20ms, 50ms}) {
        // Every rate adds up to the same second. A round of 50ms owes three ticks and most rounds
        // of 1ms owe none, so the loop has to carry the remainder from call to call.
        const long before = stage->scheduler.ticks();
        for (auto passed = 0ms; passed < 1s; passed += round) loop.advance(round);
        EXPECT_EQ(stage->scheduler.ticks() - before, 60) << round.count();
    }

    const long before = stage->scheduler.ticks();
    loop.advance(1h);
    // No time passes here, so a backlog kept from the hour would show up as ticks beyond the cap.
    loop.advance(0s);
    EXPECT_EQ(stage->scheduler.ticks() - before, MainLoop::MOST_TICKS_AT_ONCE);
}

TEST_F(MainLoopTest, GivesATickOneMoveAndLosesNoPress) {
    std::string heard;
    stage::Owner listener;
    listener.onStage(Pointer::move, [&] { heard += "move" + std::to_string(int(stage->pointer().y)) + " "; });
    listener.onStage(Pointer::down, [&] { heard += "down "; });
    listener.onStage(Pointer::up, [&] { heard += "up "; });
    listener.onTick([&] { heard += "| "; });

    // With no tick due, this move waits and is then replaced by the one to 2. The press closes the
    // first tick's share, so the move to 3 and the release fall to the second, and the third gets
    // nothing.
    window.events.inputs = {{Kind::pointerMove, 500, 1}};
    loop.advance(0s);
    window.events.inputs = {{Kind::pointerMove, 500, 2},
                            {Kind::pointerDown, 500, 2},
                            {Kind::pointerMove, 500, 3},
                            {Kind::pointerUp, 500, 3}};
    loop.advance(3 * MainLoop::TICK);

    EXPECT_EQ(heard, "move2 down | move3 up | | ");
}

TEST_F(MainLoopTest, ShowsAFrameOnlyWhenThereIsSomethingNewToSee) {
    stage::Picture square(50, 50);
    square.fill(0xFFFFFFFF);
    auto& shown = stage->root().add<stage::Bitmap>(square);
    EXPECT_EQ(framesShown(), 1);
    EXPECT_EQ(framesShown(), 0);

    window.events.exposed = true;
    EXPECT_EQ(framesShown(), 1);
    window.events.texturesLost = true;
    EXPECT_EQ(framesShown(), 1);

    // A change made while the window is hidden draws nothing but stays due, and costs one frame
    // once the window is back.
    window.hidden = true;
    shown.hide();
    EXPECT_EQ(framesShown(), 0);
    window.hidden = false;
    EXPECT_EQ(framesShown(), 1);
}

TEST_F(MainLoopTest, EndsWhenTheWindowClosesOrABackKeyGoesUnkept) {
    EXPECT_TRUE(loop.advance(MainLoop::TICK));
    window.events.closed = true;
    EXPECT_FALSE(loop.advance(0s));
    window.events.inputs = {{Kind::backKey}};
    EXPECT_FALSE(loop.advance(MainLoop::TICK));
}

}  // namespace
