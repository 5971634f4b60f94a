/*
 * Plays the second level through and checks its ring lock, clock, poster and drifting papers one
 * by one. The clock needs the rock and both hands from takeTools, and mendClock leaves its view
 * open for windClock. Dragging works on raw pointer positions, which pixelOf derives from level
 * coordinates. dialAllButOne stops one press before the door opens, so a test can choose what
 * happens at that moment.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

constexpr Point POSTER_CORNER{910, 680};
constexpr Point CLOCK_CENTRE{625, 345};

void takeTools(Player& play) {
    play.open(3);
    // The order of the taps is the order in which the items are later listed: rock, Arrow2,
    // Arrow1.
    for (const char* part : {"rock_btn", "arrow2_btn", "arrow1_btn", "CloseupRoom2_3.coin3"}) play.tap(part);
    play.wait(1.5);
    play.look("bench-cleared");
    play.back();
}

// The rock must hit twice, first cracking and then breaking the glass, before the hands are
// accepted. All three items are used up.
void mendClock(Player& play) {
    play.open(4);
    play.use("room2Rock", "clock_btn");
    play.look("cracked");
    play.use("room2Rock", "clock_btn");
    play.look("broken");
    play.use("Arrow1", "clock_btn");
    play.use("Arrow2", "clock_btn");
    play.look("hands-fitted");
}

/// Winds the minute hand from twelve round to twelve, once for each hour.
void windClock(Player& play, int hours) {
    const Point top = play.pixelOf(CLOCK_CENTRE - Point{0, 200});
    play.down(top);
    // Negative hours wind backwards: -4 turns the pointer through -1440 degrees.
    play.circle("clock_face.arrow1", 360 * hours);
    // The hand covers about 15 percent of its remaining angle with each pointer move, so it lags
    // behind the circle. Forty small moves shrink the gap to under 0.2 percent; the pointer
    // alternates by two pixels so that each one is a real move.
    for (int nudge = 0; nudge < 40; ++nudge) play.move(top + Point{0, nudge % 2 * 2.0});
    play.release();
}

/// Moves the pointer to that distance from where the poster's corner belongs.
void pullCorner(Player& play, double distance) {
    // The vector 0.6, 0.8 has length one, so the distance is exact: 760 puts the pointer 456 left
    // of the corner and 608 above it.
    play.move(play.pixelOf(POSTER_CORNER - Point{0.6, 0.8} * distance));
}

void grabCorner(Player& play) {
    play.down(play.pixelOf(POSTER_CORNER - Point{100, 100}));
}

void pressRing(Player& play, int ring, int times = 1) {
    for (int press = 0; press < times; ++press) {
        play.tap("b" + std::to_string(ring));
        // A ring ignores presses while it turns, so each turn gets time to end before the next
        // press.
        play.wait(0.35);
    }
}

/// Leaves the lock one press of the innermost ring short of its code.
void dialAllButOne(Player& play) {
    // By the angle table in the ring test this leaves the rings at 18, 90, -18 and 72 degrees; a
    // fourth press takes ring 4 to -36 and completes the code.
    play.open(2);
    pressRing(play, 1, 4);
    pressRing(play, 2, 5);
    pressRing(play, 3, 3);
    pressRing(play, 4, 3);
}

const Walkthrough walkthrough(2, [](Player& play) {
    play.open(1);
    play.tap("brick_btn");
    play.wait(0.5);
    play.look("brick-out");
    play.back();
    play.look("scene-brick-out");
    play.open(1);
    play.tap("CloseupRoom2_1.coin1");
    play.tap("CloseupRoom2_1.coin2");
    play.back();

    takeTools(play);

    play.open(5);
    grabCorner(play);
    pullCorner(play, 420);
    play.look("half-peeled");
    pullCorner(play, 760);
    play.look("peeled");
    play.release();
    play.wait(0.6);
    play.look("let-go");
    play.back();

    mendClock(play);
    // The hours add up from one winding to the next, so the pictures show the clock at 1, 3, -1
    // and -3 hours from its start.
    for (const int hours : {1, 2, -4, -2}) {
        windClock(play, hours);
        play.look("wound");
    }
    play.back();

    dialAllButOne(play);
    pressRing(play, 4);
    play.look("code-set");
    play.wait(0.6);
    play.look("door-open");
    play.tap("exit_btn");
});

TEST(Level2, EachRingStepsThroughItsSevenAnglesAndIgnoresPressesWhileItTurns) {
    Player play(2);
    play.open(2);

    // Each row starts with the angle after the first press. A ring goes on by 18 degrees and falls
    // back by 108 from its highest angle to its lowest, as ring 1 does from 36 to -72.
    const std::vector<int> angles[] = {{-36, -18, 0, 18, 36, -72, -54},
                                       {126, 18, 36, 54, 72, 90, 108},
                                       {-54, -36, -18, 0, 18, -90, -72},
                                       {18, 36, 54, 72, -36, -18, 0}};
    for (int ring = 1; ring <= 4; ++ring) {
        for (const int angle : angles[ring - 1]) {
            play.tap("b" + std::to_string(ring));
            // This tap lands while the ring is turning. If it counted, the ring would skip an
            // angle and miss the table.
            play.tap(play.pointer());
            play.wait(0.35);
            EXPECT_EQ(play.get("r" + std::to_string(ring)).rotation(), angle) << "ring " << ring;
        }
    }
    EXPECT_THAT(play.sounds(), Not(Contains("LeverPulled")));
}

TEST(Level2, DoorOpensOnlyWithAllFourSymbolsUnderTheMark) {
    Player play(2);
    dialAllButOne(play);
    pressRing(play, 1);
    pressRing(play, 4);
    // Ring 1 was right after 4 presses. One more and then these five make 10, which in a cycle of
    // seven equals 3, one short of right; the press further down brings it there.
    pressRing(play, 1, 5);
    play.wait(1);
    EXPECT_FALSE(play.shown("exit_btn")) << "a ring that was right and has been turned on counts no more";

    play.sounds();
    pressRing(play, 1);
    EXPECT_EQ(play.status().closeup, 1);
    play.wait(0.5);
    EXPECT_THAT(play.sounds(), ElementsAre("flashlight", "LeverPulled", "Click", "DoorCreak"));
    EXPECT_EQ(play.status().closeup, -1);
    EXPECT_FALSE(play.shown("door_closed"));
    EXPECT_FALSE(play.reachable("closeup_btn_2")) << "the lock has gone with the door";
}

TEST(Level2, HandsDriveTheShutterUntilAReleaseOverTheClock) {
    Player play(2);
    takeTools(play);
    play.open(4);
    EXPECT_TRUE(play.shown("shutter.plug")) << "no symbol shows before the hour hand is there";
    play.back();
    mendClock(play);
    EXPECT_THAT(play.sounds(), Not(Contains("UICLICK"))) << "fitting the last hand does not start to turn it";
    EXPECT_FALSE(play.shown("shutter.plug"));

    windClock(play, 3);
    EXPECT_NEAR(play.get("clock_face.arrow2").rotation(), 150, 0.5);
    EXPECT_NEAR(play.get("shutter").rotation(), 150, 0.5);

    const stage::Node& minutes = play.get("clock_face.arrow1");
    const Point onWall = play.pixelOf(CLOCK_CENTRE + Point{380, 0});
    play.down(play.pixelOf(CLOCK_CENTRE));
    // Letting go over the wall does not count as a release, so the hand keeps following the
    // pointer, now towards 90 degrees.
    play.up(onWall);
    const double before = minutes.rotation();
    play.move(onWall + Point{5, 0});
    EXPECT_NEAR(minutes.rotation(), before + 0.15 * (90 - before), 0.1);

    // This release happens over the clock and does free the hand.
    play.tap("clock_btn");
    const double left = minutes.rotation();
    play.move(onWall);
    EXPECT_EQ(minutes.rotation(), left);
}

TEST(Level2, PosterPeelsWithTheDragAndFallsBack) {
    Player play(2);
    play.open(5);
    EXPECT_EQ(play.frame("animation"), 8);

    // The poster must fall back whether the button is released, the pointer leaves or the program
    // loses and regains focus.
    const std::function<void()> endings[] = {[&] { play.release(); }, [&] { play.leave(); },
                                             [&] { play.setActive(false), play.setActive(true); }};
    for (const auto& letGo : endings) {
        play.sounds();
        grabCorner(play);
        EXPECT_EQ(play.frame("animation"), 10);
        // The frame follows the distance both ways: it changes from 20 to 21 between 387 and 392,
        // reaches 40 at 790 and drops to 30 when the corner is moved back to 570.
        for (const auto& [distance, frame] : {std::pair{3, 1}, {387, 20}, {392, 21}, {790, 40}, {570, 30}}) {
            pullCorner(play, distance);
            EXPECT_EQ(play.frame("animation"), frame) << distance;
        }
        EXPECT_THAT(play.sounds(), ElementsAre("Paper"));
        letGo();
        play.wait(0.5);
        EXPECT_EQ(play.frame("animation"), 8);
        // Two of the endings leave the button held; releasing it here lets the next round start
        // with a fresh press, and must not move the poster.
        play.release();
    }

    grabCorner(play);
    pullCorner(play, 95);
    play.release();
    play.wait(0.2);
    EXPECT_EQ(play.frame("animation"), 1) << "pressed flat, it stays flat";

    grabCorner(play);
    pullCorner(play, 570);
    play.release();
    grabCorner(play);
    pullCorner(play, 570);
    play.wait(0.5);
    EXPECT_EQ(play.frame("animation"), 30) << "caught as it falls, it stays in the hand";
}

TEST(Level2, PapersBlowThroughTheSceneButWaitBehindACloseup) {
    Player play(2);
    const stage::Node& paper = play.get("paper1");
    play.waitUntil([&] { return paper.visible() && paper.x() > 300; });
    play.open(4);
    // The position is kept while the paper is hidden, so it goes on from the same place afterwards
    // instead of having drifted unseen.
    const double frozenAt = paper.x();
    play.wait(1);
    EXPECT_FALSE(paper.visible());
    EXPECT_EQ(paper.x(), frozenAt);
    play.back();
    play.ticks(2);
    EXPECT_GT(paper.x(), frozenAt);
}

TEST(Level2, ForgivesAnImpatientPlayer) {
    Player play(2);

    // The brick falls behind the player's back.
    play.open(1);
    EXPECT_FALSE(play.reachable("CloseupRoom2_1.coin1") || play.reachable("CloseupRoom2_1.coin2"));
    play.tap("brick_btn");
    play.back();
    EXPECT_TRUE(play.shown("brick2") && !play.shown("brick1"));
    play.open(1);
    play.tap("CloseupRoom2_1.coin1");
    play.tap(play.pointer());
    play.tap("CloseupRoom2_1.coin2");
    play.back();

    // Hands do nothing to the glass, whole or cracked.
    takeTools(play);
    play.open(4);
    // Arrow1 meets whole glass, the rock cracks it, and Arrow2 meets cracked glass: all three stay
    // in hand. The next round breaks the glass and fits the hands in the opposite order to
    // mendClock.
    for (const char* type : {"Arrow1", "room2Rock", "Arrow2"}) play.use(type, "clock_btn");
    EXPECT_THAT(play.status().items, ElementsAre("room2Rock", "Arrow2", "Arrow1"));
    EXPECT_TRUE(play.shown("cracked"));
    for (const char* type : {"room2Rock", "Arrow2", "Arrow1"}) play.use(type, "clock_btn");
    EXPECT_THAT(play.status().items, IsEmpty());
    play.back();

    // The lock has caught: spoiling the code, leaving and opening the options do not keep the door shut.
    dialAllButOne(play);
    // This press completes the code, and the next one turns ring 1 away from it at once.
    play.tap("b4");
    play.tap("b1");
    play.back();
    play.open(5);
    play.lookAtOptions(1);
    play.tap("exit_btn");
    play.tap(play.pointer());
    play.expectCompleted(2);
}

}  // namespace
}  // namespace test
