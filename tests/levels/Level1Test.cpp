/*
 * Plays the first level through, with its tutorial lines, and checks the window latches, the
 * draining water and the patience of the puzzles. The helpers hand over to each other:
 * openLeftDoor leaves its view open for takeKey, and reachContainer runs the early ones in order
 * and stops inside the container view. From there the walkthrough and the tests go on with
 * completePipe and cutFenceAndLeave, each trying a different course between them.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

/// Taps a line of the tutorial away.
void readOn(Player& play) {
    play.wait(0.7);
    // The point is in level coordinates and pixelOf turns it into the pixel to tap, as no named
    // part is aimed at.
    play.tap(play.pixelOf({666, 200}));
    play.wait(0.3);
}

// The tutorial sets the order: two lines before the first view, and one more between taking the
// pipe and taking the coin.
void takePipe(Player& play) {
    readOn(play);
    readOn(play);
    play.open(2);
    play.tap("pipe");
    play.back();
    readOn(play);
    play.open(2);
    play.tap("coin3");
    play.back();
}

// A positive way pushes both latches right, which frees the left door, and a negative one pushes
// them left for the right door.
void slideLatches(Player& play, double way) {
    play.drag("slider_down", way, 0);
    play.drag("slider_up", way, 0);
}

void openLeftDoor(Player& play) {
    play.open(3);
    slideLatches(play, 150);
    play.tap("door1_btn");
    readOn(play);
}

void takeKey(Player& play) {
    slideLatches(play, -150);
    play.tap("door2_btn");
    play.wait(0.3);
    play.look("window-open");
    play.tap("key");
    play.back();
}

void takeBroom(Player& play) {
    play.open(1);
    play.use("room1Key", "cage_btn");
    play.wait(0.3);
    play.look("cage-open");
    play.tap("cage_btn");
    play.tap("CloseupRoom1_1.coin1");
    play.back();
}

// Ends in the container view, nested in view 4, with the pipe without its lever and the broom in
// hand. The key is used up by then.
void reachContainer(Player& play) {
    takePipe(play);
    openLeftDoor(play);
    takeKey(play);
    takeBroom(play);
    play.open(4);
    play.tap("container_closeup_btn");
    play.tap("container_closeup.coin2");
}

void completePipe(Player& play) {
    // The ground takes three strokes of the broom before the handle can be picked up; the handle
    // and the pipe without a lever then make room1Pipe.
    for (int patch = 0; patch < 3; ++patch) play.use("room1Broom", "ground_btn");
    play.wait(0.3);
    play.look("swept");
    play.tap("ground_btn");
    play.combine("room1Handle", "room1PipeNoLever");
    readOn(play);
}

// Expects view 4 with the container view already closed. The cut fence is left through after the
// view has been closed and opened again.
void cutFenceAndLeave(Player& play) {
    play.use("room1Bowcutters", "fence_btn");
    play.wait(0.3);
    play.look("fence-cut");
    play.back();
    play.open(4);
    play.tap("fence_btn");
}

const Walkthrough walkthrough(1, [](Player& play) {
    reachContainer(play);
    play.tap("container_btn");
    completePipe(play);
    play.use("room1Pipe", "container_btn");
    play.look("pipe-fitted");
    play.tap("container_btn");
    play.wait(1.5);
    play.look("draining");
    play.wait(3.5);
    play.look("drained");
    play.tap("collect_btn");
    play.back();
    cutFenceAndLeave(play);
});

TEST(Level1, RightDoorNeedsBothLatchesAtTheirLeftEnds) {
    Player play(1);
    takePipe(play);
    openLeftDoor(play);

    // The left ends are 462 for the upper latch and 484 for the lower. One unit to the right on
    // either one keeps the door shut.
    const struct {
        double upper, lower;
        bool opens;
    } tries[] = {{462, 485, false}, {463, 484, false}, {462, 484, true}};
    for (const auto& [upper, lower, opens] : tries) {
        // The comma taps the key only if it can be reached, so this fails only when the key really
        // ends up in hand while the door should be shut.
        EXPECT_FALSE(play.reachable("key") && (play.tap("key"), play.holds("room1Key")));
        // Dragging by target minus present position makes each try independent of where the last
        // one left the latch.
        play.drag("slider_up", upper - play.get("slider_up").x(), 0);
        play.drag("slider_down", lower - play.get("slider_down").x(), 0);
        play.tap("door2_btn");
        EXPECT_EQ(play.shown("door2_closed"), !opens) << upper << ", " << lower;
    }

    play.drag("slider_up", 100, 0);
    EXPECT_EQ(play.get("slider_up").x(), 462) << "the latches are done once both doors are open";
}

TEST(Level1, WaterSinksAndThinsInWholeSteps) {
    Player play(1);
    reachContainer(play);
    play.tap("container_btn");
    completePipe(play);
    play.use("room1Pipe", "container_btn");
    play.tap("container_btn");

    const stage::Node& water = play.get("water");
    // The water stops taking the mouse as it begins to drain, which gives the tick count below a
    // fixed start.
    play.waitUntil([&] { return !water.mouseEnabled(); });
    int tick = 1;
    for (const auto& [at, alpha] : {std::pair{2, 256}, {3, 255}, {103, 205}, {105, 201}, {171, 3}, {172, 0}}) {
        // exchange returns the tick reached so far and stores the new one, so only the difference
        // is run: 1 tick from 2 to 3, then 100 from 3 to 103.
        play.ticks(at - std::exchange(tick, at));
        // Alpha moves in steps of 1/256, which a binary fraction holds exactly, so equality is
        // sound here, while the height, a multiple of 0.4, needs a tolerance.
        EXPECT_EQ(water.alpha() * 256, alpha) << "after tick " << at;
        EXPECT_NEAR(water.y(), 0.4 * at, 1e-9);
    }
    play.wait(1.7);
    EXPECT_FALSE(water.visible() || play.get("water_draining").visible());
}

TEST(Level1, ForgivesAnImpatientPlayer) {
    Player play(1);
    reachContainer(play);

    // Wrong items and presses out of turn lose nothing.
    for (const char* part : {"container_btn", "container_btn", "ground_btn", "collect_btn"}) {
        play.use("room1PipeNoLever", part);
    }
    play.back();
    EXPECT_EQ(play.status().closeup, 3) << "the container view closes first";
    play.use("room1Broom", "fence_btn");
    play.tap("fence_btn");
    EXPECT_THAT(play.status().items, ElementsAre("room1PipeNoLever", "room1Broom"));

    // The water drains behind the player's back, and under the options.
    play.tap("container_closeup_btn");
    completePipe(play);
    play.use("room1Pipe", "container_btn");
    play.tap("container_btn");
    // The second tap, leaving the view and the options must not disturb the draining; likewise two
    // taps on the collect button must yield one item.
    play.tap("container_btn");
    play.backToScene();
    play.lookAtOptions(1);
    play.open(4);
    play.tap("container_closeup_btn");
    play.tap("collect_btn");
    play.tap("collect_btn");
    EXPECT_THAT(play.status().items, ElementsAre("room1Bowcutters"));

    play.back();
    cutFenceAndLeave(play);
    play.expectCompleted(1);
}

}  // namespace
}  // namespace test
