/*
 * Plays level 15 from start to finish through a scripted Player, then checks single rules of its
 * puzzles. The helper functions are stages of the solution: some open the view they need, others
 * work in the view the stage before left open, so their order matters. The walkthrough chains them
 * all, while the tests reuse them to reach a state and then act too early, too late or wrongly.
 * Calling sounds() empties the log, so a bare call discards whatever was heard before the part
 * under test.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

// One string for each round of the lights puzzle, four to seven digits long; playRound turns each
// digit into a button name, so '8' taps "light8".
constexpr const char* ROUNDS[] = {"1837", "26154", "734518", "6518743"};

// Has to run before fitBulbs, raiseTelescope and turnKey, which use up what is collected here. It
// starts with no view open and ends the same way.
void gatherEverything(Player& play) {
    play.open(6);
    play.tap("key_btn");
    play.tap("weight_btn");
    play.back();
    play.open(2);
    play.tap("weight_btn");
    play.tap("unlock_btn");
    // The size of a turn picks the button and its sign the direction: -2 taps "btn2" and then
    // "btnLeft".
    for (int turn : {2, 2, 3, -2, 1}) {
        play.tap("btn" + std::to_string(std::abs(turn)));
        play.tap(turn > 0 ? "btnRight" : "btnLeft");
        play.wait(0.6);
    }
    play.wait(0.8);
    play.look("box-open");
    play.tap("unlock_btn");
    play.tap("unlock_btn");
    play.back();
}

void playRound(Player& play, const std::string& lights) {
    play.tap("startButton");
    // The wait grows with the round, 4.9 seconds for four lights and 8.5 for seven, so the answer
    // is not tapped in while the lights are still being shown.
    play.wait(1.2 * lights.size() + 0.1);
    for (char light : lights) play.tap(std::string("light") + light);
    play.wait(1.3);
}

// Leaves the lights puzzle open, which playRound needs for its start button.
void fitBulbs(Player& play) {
    play.open(1);
    play.tap("light_btn");
    play.tap("lights_puzzle_btn");
    play.use("Room15Bulbs", "fuseBtn");
}

// Opens no view itself, so view 1 must already be showing.
void raiseTelescope(Player& play) {
    play.tap("crane_btn");
    for (const char* weight : {"Room15WSmall1", "Room15WBig", "Room15WSmall2"}) play.use(weight, "weights_btn");
    play.tap("metal_btn");
    // A tap straight after the weights must yield nothing; the iron comes with the second tap,
    // after the lift has had 3.6 seconds. castOff needs that iron for the rope.
    EXPECT_FALSE(play.holds("Room15Iron"));
    play.wait(3.6);
    play.look("lifted");
    play.tap("metal_btn");
}

void readSignals(Player& play) {
    play.tap("telescope_btn");
    for (Point way : {Point{-45, 30}, {-340, 320}, {290, 120}}) {
        // Every way is dragged twice, so {-45, 30} asks for -90, 60 in all.
        for (int half = 0; half < 2; ++half) play.drag("dragArea", way.x, way.y);
        play.wait(1);
        play.look("signal");
    }
}

void solveShaft(Player& play) {
    play.open(5);
    // The steps count from where the carriage stands, 121 to a step: after 2 and then -2 it is
    // back at its start. The sign of way tells to which side the block is pushed.
    const struct {
        int steps;
        const char* block;
        double way;
    } moves[] = {{2, "item3", 90},  {-2, "item1", 90}, {0, "item3", -90}, {1, "item2", 90},
                 {1, "item1", -90}, {-2, "item1", 90}, {1, "item3", 90}};
    for (const auto& [steps, block, way] : moves) {
        if (steps != 0) play.drag("carriage", 0, 121 * steps);
        play.wait(0.5);
        play.drag(block, way, 0);
    }
    play.wait(0.6);
}

void turnKey(Player& play) {
    play.open(3);
    play.use("Room15Key", "key_btn");
    play.tap("key_btn");
}

/// Turns a grip of the compass in ever smaller steps until a part stands at that angle.
void turnUntil(Player& play, const char* grip, const char* part, double angle) {
    // Reads the part afresh on each call, so the loop corrects itself by what the part really did,
    // not by what the grip was asked to do.
    const auto left = [&] { return stage::wrapDegrees(angle - play.get(part).rotation()); };
    play.grabRim(grip, "ic");
    // Halving the rest closes in without overshooting: if the part follows one to one, 40 degrees
    // shrink to 20, 10, 5 and so on, and pass under 0.5 at the seventh turn. The limit of 60 ends
    // the loop when a part does not follow.
    for (int i = 0; i < 60 && std::abs(left()) > 0.5; ++i) play.circle("ic", left() / 2);
    play.release();
}

void setBand(Player& play, int stop) {
    // The stops lie 68 apart: stop 6 is at y = 64 and stop 7 at y = 132.
    const auto left = [&] { return -344 + 68 * stop - play.get("band3").y(); };
    play.grabRim("slider_btn", "Room15CompassPuzzle.slider");
    // 17 is a quarter of the distance between stops, so the band ends clearly nearer to the wanted
    // stop than to its neighbours.
    for (int i = 0; i < 60 && std::abs(left()) > 17; ++i)
        play.circle("Room15CompassPuzzle.slider", std::copysign(2, left()));
    play.release();
}

void setCompass(Player& play, int stop, double heading, double needle, bool bandLast = false) {
    if (!bandLast) setBand(play, stop);
    turnUntil(play, "Room15CompassPuzzle.b1", "large_wheel", heading);
    turnUntil(play, "Room15CompassPuzzle.b2", "w1", needle);
    if (bandLast) setBand(play, stop);
}

void castOff(Player& play) {
    play.open(4);
    play.tap("lever_btn");
    play.use("Room15Iron", "rope_btn");
    play.tap("lever_btn");
    play.tap("compass_btn");
    setCompass(play, 7, 74, 180);
    play.wait(0.6);
    play.back();
    play.look("course-set");
    // Setting the course must not finish the level by itself; the lever tap that follows starts
    // the departure.
    EXPECT_EQ(play.status().roomState, "play");
    play.tap("lever_btn");
    play.wait(1.5);
    play.look("departure");
}

const Walkthrough walkthrough(15, [](Player& play) {
    gatherEverything(play);
    fitBulbs(play);
    for (const char* round : ROUNDS) playRound(play, round);
    // Outlasts the blinking after the last round, during which a tap on the crane has no effect.
    play.wait(14);
    play.look("lights-on");
    raiseTelescope(play);
    readSignals(play);
    play.backToScene();
    solveShaft(play);
    turnKey(play);
    play.drag("lever", 0, 200);
    play.wait(8.3);
    play.look("moored");
    EXPECT_TRUE(play.shown("winch_key_on")) << "the scene shows the key turned in the winch";
    EXPECT_FALSE(play.shown("winch_key_off"));
    EXPECT_EQ(play.get("winch_lever").y(), 367) << "and its lever pulled";
    castOff(play);
});

TEST(Level15, AMissPutsOutEveryFuse) {
    Player play(15);
    gatherEverything(play);
    fitBulbs(play);
    playRound(play, "1837");
    EXPECT_TRUE(play.shown("fuse1.lightOn"));
    // Differs from the second round, 26154, in its last light alone. After the miss, 1837 counts
    // as the first round again.
    playRound(play, "26155");
    EXPECT_FALSE(play.shown("fuse1.lightOn"));
    playRound(play, "1837");
    EXPECT_TRUE(play.shown("fuse1.lightOn"));
    play.backToScene();
    EXPECT_TRUE(play.shown("fuses_fitted")) << "the turret shows the bulbs that were fitted";
}

TEST(Level15, ShaftBlocksCrossOnlyPastHalfWayAndIntoAFreePlace) {
    Player play(15);
    play.open(5);
    // The pushes build on each other. item3 stays although 90 is far enough, because its other
    // place is taken; item1 ignores 40, crosses at 70, ignores -50 and returns at -80.
    const struct {
        const char* block;
        double way, x;
    } pushes[] = {{"item3", 90, 424}, {"item1", 40, 424}, {"item1", 70, 0}, {"item1", -50, 0}, {"item1", -80, 424}};
    for (const auto& [block, way, x] : pushes) {
        play.drag(block, way, 0);
        EXPECT_EQ(play.get(block).x(), x) << block << " pushed by " << way;
    }
}

TEST(Level15, BackingOutOfTheLightsStillSwitchesTheTelescopeOn) {
    Player play(15);
    gatherEverything(play);
    play.open(1);
    raiseTelescope(play);
    play.tap("telescope_btn");
    EXPECT_TRUE(play.shown("gray_cover"));
    play.backToScene();

    fitBulbs(play);
    for (const char* round : ROUNDS) playRound(play, round);
    play.back();
    play.lookAtOptions(12);
    play.open(1);
    play.tap("crane_btn");
    EXPECT_EQ(play.view(), "CloseupRoom15_1") << "the lights are still blinking";
    play.wait(1.5);
    play.tap("crane_btn");
    play.tap("telescope_btn");
    EXPECT_FALSE(play.shown("gray_cover"));
}

TEST(Level15, CompassLocksOnlyWithAllThreeSettingsRightInEitherOrder) {
    // Each wrong row spoils one setting: the band by a stop, the heading by 4 degrees or the
    // needle by 5. The last two rows show that both ends of the needle count, and that -105, one
    // degree from the opposite of 74, passes as a heading.
    const struct {
        int stop;
        double heading, needle;
        bool locks;
    } tries[] = {{6, 74, 0, false}, {7, 78, 0, false}, {7, 74, 175, false}, {7, 74, 0, true}, {7, -105, 180, true}};
    for (const auto& [stop, heading, needle, locks] : tries)
        for (const bool bandLast : {false, true}) {
            Player play(15);
            gatherEverything(play);
            solveShaft(play);
            turnKey(play);
            play.drag("lever", 0, 200);
            play.wait(8.3);
            play.open(4);
            play.tap("compass_btn");
            play.sounds();
            setCompass(play, stop, heading, needle, bandLast);
            // The bool becomes the expected count, so a right setting must sound exactly once and
            // a wrong one not at all.
            EXPECT_THAT(play.sounds(), Contains("Insert").Times(locks))
                << stop << ", " << heading << ", " << needle << (bandLast ? ", band set last" : "");
        }
}

TEST(Level15, AnImpatientPlayerCallsTheAirshipOnceAndFliesHome) {
    Player play(15);
    gatherEverything(play);
    play.open(1);
    raiseTelescope(play);
    play.backToScene();
    turnKey(play);
    play.drag("lever", 0, 200);
    play.wait(1);
    EXPECT_EQ(play.get("lever").y(), 123) << "the shaft is not coupled yet";
    play.back();
    solveShaft(play);
    EXPECT_FALSE(play.shown("shaft_start"));
    EXPECT_EQ(play.get("shaft_solved").y(), 465) << "the scene shows the blocks in the slider, where it was left";

    play.open(3);
    play.sounds();
    // The second pull, the change of view and the pause under the options must neither call the
    // airship twice nor stop it.
    play.drag("lever", 0, 200);
    play.tap("lever");
    play.back();
    play.open(6);
    play.lookAtOptions(1);
    // Closeups are numbered from zero here, so 5 is the view that open(6) shows.
    EXPECT_EQ(play.status().closeup, 5) << "the lever closes no view but its own";
    play.back();
    EXPECT_FALSE(play.shown("closeup_btn_4"));
    play.wait(8);
    EXPECT_THAT(play.sounds(), Contains("Train").Times(1));

    castOff(play);
    play.tap("lever_btn");
    play.expectCompleted(15, 0);
    play.tap("EndScreen.backBtn");
    play.wait(1);
    EXPECT_EQ(play.status().screen, "MainMenu");
}

}  // namespace
}  // namespace test
