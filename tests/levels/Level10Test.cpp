/*
 * Plays level 10 from end to end and tests its puzzles on their own. Small helpers each solve one
 * step and build on one another: what one picks up, a later one uses, so their order matters. The
 * walkthrough chains them to the exit, the table test drives the container from many starting
 * states, and the remaining tests leave, return and act too early on purpose. Waits after a move
 * give its animation time to finish.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

// Starts and ends in the scene. The wrench from closeup 5 has to be in hand before pipe_btn in
// closeup 1 yields the pipe.
void takePipe(Player& play) {
    play.open(5);
    play.tap("wrench_btn");
    play.tap("table_btn");
    play.wait(0.3);
    play.look("table-bare");
    play.tap("table_btn");
    play.back();
    play.open(1);
    play.use("Room10Wrench", "pipe_btn");
    play.back();
}

// The two halves p1 and p2 are dragged apart in opposite directions before the valve can be
// tapped. It ends in the scene with Room10Valve1 in hand.
void takeValve(Player& play) {
    play.open(2);
    play.tap("piano_cover_btn");
    play.tap("secret_compartment_btn");
    play.wait(0.3);
    play.look("piano-open");
    play.tap("piano_cover_btn");
    play.tap("secret_compartment_btn");
    play.drag("PianoSecretComp.p1", 60, 0);
    play.drag("PianoSecretComp.p2", -60, 0);
    play.wait(0.4);
    play.look("compartment-open");
    play.tap("valve_btn");
    play.backToScene();
}

void takeHandle(Player& play) {
    play.open(2);
    play.tap("wall_puzzle_btn");
    // The order is the solution of the disc puzzle from its starting position, so leaving out or
    // swapping a tap breaks what follows.
    for (int slot : {2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 0, 8, 1, 2, 3, 0}) {
        play.tap("button" + std::to_string(slot));
        // Lets a disc finish its move before the next tap.
        play.wait(0.35);
    }
    play.wait(0.3);
    play.look("safe-open");
    // Three taps, as two straps and the handle have to go; the walkthrough later finds the three
    // of them gone from the scene.
    for (int click = 0; click < 3; ++click) play.tap("handle_btn");
    play.backToScene();
}

// Expects the gramophone closeup to be open and Room10Handle to be held, and returns to that
// closeup when the spring is wound.
void windGramophone(Player& play) {
    play.tap("GramophonePuzzle.handle_btn");
    play.use("Room10Handle", "HandlePopup.handle_btn");
    play.look("handle-fitted");
    play.turn("HandlePopup.handle", 500);
    play.back();
}

void openGramophone(Player& play) {
    play.open(4);
    play.tap("coin_btn");
    play.wait(0.3);
    play.look("drawer-open");
    play.tap("coin_btn");
    play.tap("gramophone_btn");
    play.tap("record_btn");
    play.wait(0.3);
    play.look("record-off");
}

// Needs the handle from takeHandle. Both levers are set after winding, and the folding takes some
// seconds before the ball can be reached under the record.
void takeBall(Player& play) {
    openGramophone(play);
    windGramophone(play);
    play.turn("right_lever", 20);
    play.turn("left_lever", 90);
    play.wait(5.5);
    play.look("folded");
    play.tap("record_btn");
    play.backToScene();
}

// Leaves the player at the pressure puzzle with the first valve fitted and the ball and pipe still
// in hand, which is where work takes over. The handle must come before the ball, as winding the
// gramophone needs it.
void reachContainer(Player& play) {
    takePipe(play);
    takeValve(play);
    takeHandle(play);
    takeBall(play);
    play.open(1);
    play.tap("pressure_pzl_btn");
    play.use("Room10Valve1", "valve1_btn");
}

/// Works the container: 1 and 2 are the valves, d the door, b the ball, p the pipe, and a dot waits a second.
void work(Player& play, std::string_view steps) {
    // Taps follow one another without a pause, so time passes just where a dot stands: "p....1d."
    // fits the pipe, waits four seconds, turns valve 1, tries the door and waits one more. Other
    // characters are skipped.
    for (char step : steps) {
        if (step == '1') play.tap("valve1_btn");
        if (step == '2') play.tap("valve2_btn");
        if (step == 'd') play.tap("door_btn");
        if (step == 'b') play.use("Room10Ball", "door_btn");
        if (step == 'p') play.use("Room10Pipe", "PressurePuzzle.pipe_btn");
        if (step == '.') play.wait(1);
    }
}

// Leaves the container first, then draws the curtains apart; the wait covers their slide before
// mechanism_btn is tapped.
void reachWinch(Player& play) {
    play.backToScene();
    play.open(3);
    play.drag("CloseupRoom10_3.curtain1", -60, 0);
    play.drag("CloseupRoom10_3.curtain2", 60, 0);
    play.wait(1.1);
    play.look("curtains-open");
    play.tap("mechanism_btn");
}

// The winch turns while the button is held, so the time between grab and release decides how far
// it gets.
void runWinch(Player& play, double seconds) {
    play.grab("start_btn");
    play.wait(seconds);
    play.release();
}

// Constructed at namespace scope, so it is registered before the tests run and Walkthrough::of(10)
// finds it from the test of the whole game.
const Walkthrough walkthrough(10, [](Player& play) {
    reachContainer(play);
    // The closer view shows the riser as the wider one does: its segment already taken.
    EXPECT_FALSE(play.shown("PressurePuzzle.pipe_start_state"));
    // Opens the door, puts the ball in, shuts the door and turns both valves. Without the pipe the
    // container leaks.
    work(play, "dbd21....");
    play.look("leaking");
    // With the pipe fitted the pressure builds for four seconds. Then valve 1 is shut and the door
    // opened on the burst ball.
    work(play, "p....1d.");
    play.look("burst");
    // One more tap on the door takes Room10Schaft, which the winch needs.
    work(play, "d");
    reachWinch(play);
    play.use("Room10Schaft", "schaftBtn");
    runWinch(play, 6.5);
    play.look("winched");
    play.backToScene();
    play.look("scene-at-the-end");
    // The scene shows what each closeup has opened, taken or fitted.
    for (const char* gone : {"wrench",       "table_cover_on",     "coin1",       "piano_cover_down",
                             "piano_coin",   "piano_door_closed",  "piano_valve", "record",
                             "pieces_shell", "drawer_door_closed", "drawer_coin", "curtain1",
                             "curtain2",     "wall_puzzle_closed", "item_free",   "notes",
                             "pipe_on",      "safe_handle",        "safe_strap1", "safe_strap2"}) {
        EXPECT_FALSE(play.shown(std::string("Room10.") + gone)) << gone;
    }
    for (const char* there : {"piano_door_open", "gramophone_handle", "pipe_off", "pipe_installed", "ball_broken",
                              "notes_aside", "piano_cover_up", "drawer_open", "pieces_folded"}) {
        EXPECT_TRUE(play.shown(std::string("Room10.") + there)) << there;
    }
    play.open(3);
    play.tap("exitBtn");
});

TEST(Level10, ContainerTransitions) {
    const struct {
        const char* before;
        const char* event;
        // In degrees from 0 up, as drawn on the dial.
        double needle;  ///< three seconds later
        // Left null, the row demands that no pressure is let off, not that there is silence.
        const char* sound = nullptr;
        bool burst = false;
    } rows[] = {
        {"", "1", 120},
        {"2", "1", 300},
        {"2p", "1", 320},
        {"d", "1", 0, "LockSound"},
        {"", "22p", 0},
        {"1", "2", 300},
        {"1p", "2", 320},
        {"1", "p", 120},
        {"1", "d", 120, "LockSound"},
        {"1..", "1.", 0, "PressureBalance"},
        {"12....", "1.", 0, "PressureBalance"},
        {"12p...", "1.", 0, "PressureBalance"},
        {"12...", "2", 120, "PressureBalance"},
        {"12", "........", 220},
        {"12....", "p", 320},
        {"1p2", "21...21", 320, "PressureBalance"},   // the outlet is locked
        {"dbd2p1...", "11", 320, "PressureBalance"},  // the burst's wait starts again
        {"dbd2p1", ".", 320, "VaseBreak", true},
        {"2p1....1dbd1", ".", 320, "VaseBreak", true},
        {"dbd2p1....", "11.", 0, "PressureBalance", true},
    };
    // Each row gets a fresh game. The burst needs about four seconds of steady pressure: "dbd2p1"
    // with one dot and the three seconds below bursts, while "dbd2p1..." followed by "11" waits
    // three seconds, starts over and waits three more, so it does not.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.before) + " then " + row.event);
        Player play(10);
        reachContainer(play);
        work(play, row.before);
        // Drops the sounds of the preparation, so that just those from the event on are judged.
        play.sounds();
        work(play, row.event);
        play.wait(3);

        const std::vector<std::string> heard = play.sounds();
        if (row.sound) {
            EXPECT_THAT(heard, Contains(row.sound));
        } else {
            EXPECT_THAT(heard, Not(Contains("PressureBalance")));
        }
        // The puzzle and the closeup around it draw the same container and must agree.
        for (std::string view : {"PressurePuzzle", "CloseupRoom10_1"}) {
            // An angle such as 320 is the same as -40, so the expected value is wrapped to compare
            // with what rotation() reports.
            EXPECT_NEAR(play.get(view + ".arrow").rotation(), stage::wrapDegrees(row.needle), 1);
            EXPECT_EQ(play.get(view + ".item_free").visible(), row.burst);
        }
    }
}

TEST(Level10, GramophoneFoldsOnlyWoundAndBackwardsAgainstTheCatch) {
    Player play(10);
    takeHandle(play);
    openGramophone(play);
    play.turn("right_lever", 20);
    play.wait(1);
    // Unwound, the gramophone does nothing and the lever stays where it was turned.
    EXPECT_NEAR(play.get("right_lever").rotation(), 39, 1e-6);

    windGramophone(play);
    play.turn("left_lever", 90);
    // Turning the right lever back while the left one is set makes the catch throw the left lever
    // to -45.
    play.turn("right_lever", -20);
    play.wait(4);
    EXPECT_NEAR(play.get("left_lever").rotation(), -45, 1e-6) << "knocked back";
    play.turn("right_lever", 40);
    play.wait(5);
    // Turning the right lever forward again is not enough, as the left one has been knocked out of
    // place.
    EXPECT_FALSE(play.reachable("record_btn"));

    play.turn("left_lever", 90);
    // Leaves at once after setting the lever, so the folding has to carry on while the closeup is
    // shut and the options are open.
    play.backToScene();
    play.lookAtOptions(4);
    play.open(4);
    play.tap("gramophone_btn");
    play.tap("record_btn");
    EXPECT_TRUE(play.holds("Room10Ball"));
}

TEST(Level10, WallShowsTheDiscsWhereThePuzzleLeftThem) {
    Player play(10);
    play.open(2);
    play.tap("wall_puzzle_btn");
    play.tap("button4");  // disc 1 into the centre
    play.wait(0.35);
    play.tap("button3");  // disc 8 round into slot 4
    play.back();          // during the turn
    // The closeup was left in mid-turn, so the disc finishes its way while the puzzle is out of
    // sight.
    play.wait(0.35);
    // The shut cover is drawn both in the closeup and in the scene, and both have to follow the
    // puzzle.
    for (std::string shut : {"CloseupRoom10_2.wall_cover_closed", "Room10.wall_puzzle_closed"}) {
        SCOPED_TRACE(shut);
        EXPECT_NEAR(play.get(shut + ".circle1.incircle").y(), 0, 1e-6);
        EXPECT_NEAR(play.get(shut + ".circle8").rotation(), 135, 1e-6);
        EXPECT_NEAR(play.get(shut + ".circle6").rotation(), 0, 1e-6) << "untouched";
    }
}

TEST(Level10, ForgivesAnImpatientPlayer) {
    Player play(10);
    reachContainer(play);
    // The pipe does not belong in the door; the attempt must do no harm.
    play.use("Room10Pipe", "door_btn");
    // The ball is offered twice while the door is still shut, and the last step tries the door
    // with the valves turned.
    work(play, "bbd21d");
    play.backToScene();
    play.lookAtOptions(4);
    play.open(1);
    play.tap("pressure_pzl_btn");
    work(play, "211ddd");
    // Nothing else is left in hand, so the ball, the pipe and the valve were used up in spite of
    // the detours.
    EXPECT_THAT(play.status().items, ElementsAre("Room10Schaft"));

    reachWinch(play);
    // Even a short press sets the wheel going, and it runs on for a while after the release.
    runWinch(play, 0.2);
    play.use("Room10Schaft", "schaftBtn");
    EXPECT_TRUE(play.holds("Room10Schaft")) << "refused while the wheel runs on";
    // Gives the wheel time to stop, after which the same attempt is accepted.
    play.wait(2);
    play.use("Room10Schaft", "schaftBtn");
    runWinch(play, 4);
    // Letting go must also end the looping sound of the winch.
    EXPECT_THAT(play.loops(), IsEmpty());
    // Four seconds are not enough to open the door, so the exit stays hidden.
    EXPECT_FALSE(play.shown("exitBtn"));
    runWinch(play, 4);
    // The second run of four seconds finishes the job. This extra one must not push the door past
    // its end, which the two positions below check in the closeup and in the scene.
    runWinch(play, 1);
    EXPECT_NEAR(play.get("CloseupRoom10_3.door").y(), -212.8, 1e-6);
    EXPECT_NEAR(play.get("Room10.door_closed").y(), 185, 1e-6);
    play.back();
    play.tap("exitBtn");
    play.expectCompleted(10);
}

}  // namespace
}  // namespace test
