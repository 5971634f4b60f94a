/*
 * Plays level 7 through a scripted Player that taps, drags and waits, and checks what the level
 * then shows, holds or sounds. Each helper does one stretch of the level and leans on the state
 * left by the one before it, so the walkthrough calls them in a fixed order from the desk lock to
 * the door. Tests that need a level start with a new Player and reuse the helpers to reach a
 * puzzle or to slip in hasty and wrong moves. PinOrder is also driven directly, without a level.
 */
#include "support/Walkthrough.h"
#include "tessark/rooms/room7/SafePuzzle.h"

namespace test {
namespace {

void openDeskLock(Player& play) {
    play.open(1);
    play.tap("key_btn");
    EXPECT_FALSE(play.get("Room7.key").visible());
    play.back();
    play.open(3);
    play.tap("desk_btn");
    play.tap("drawer_button1");
    play.look("desk-lock");
    play.use("Room7Key", "unlock_closeup.key_btn");
    play.look("key-in");
    play.tap("unlock_closeup.key_btn");
}

void takeScrewdriver(Player& play) {
    openDeskLock(play);
    play.wait(0.6);
    play.look("desk-open");
    EXPECT_TRUE(play.get("CloseupRoom7_3.drawer_open.screwdriver").visible());
    // The button that led to the drawer now takes the screwdriver, so the picture must show it
    // before this tap and no longer after it.
    play.tap("drawer_button1");
    EXPECT_FALSE(play.get("CloseupRoom7_3.drawer_open.screwdriver").visible());
    play.backToScene();
}

void openCrankPanel(Player& play, int bed) {
    play.backToScene();
    play.open(2);
    play.tap("bed_btn" + std::to_string(bed));
    play.look("bed");
    play.tap("lever_btn");
    play.look("crank-panel");
}

/// From the open panel of the bed that has the crank.
void moveCrankTo(Player& play, int bed) {
    // The screw has to come out before the handle can be lifted off, and the 0.2 seconds let it do
    // so. At the next bed the order is reversed: handle, then screw, then the screwdriver to
    // fasten it.
    play.use("Room7Screwdriver", "screw_btn");
    play.wait(0.2);
    play.look("screw-out");
    play.tap("handle_btn");
    play.look("crank-off");
    openCrankPanel(play, bed);
    play.use("Room7Handle", "handle_btn");
    play.use("Room7Screw", "screw_btn");
    play.use("Room7Screwdriver", "screw_btn");
}

/// Leaves the crank held.
void windUp(Player& play, double degrees = 600) {
    play.grab("handle_btn");
    // The hand moves to a set point on the crank before it circles, so the angle wound does not
    // depend on where the grab landed.
    play.move(play.pixelOf({481, 590}));
    play.circle("Room7BedCloseup.handle1", degrees);
}

// Needs the open panel of a bed with the crank fastened. The thing is out of reach until the bed
// is wound up, and is taken 0.8 seconds after the crank is let go, before the bed has come down
// again.
void takeFromUnderBed(Player& play, const std::string& thing) {
    EXPECT_FALSE(play.reachable(thing));
    windUp(play);
    play.look("bed-raised");
    play.release();
    play.wait(0.8);
    play.tap(thing);
    play.wait(1.3);
    play.look("bed-down");
}

// The crank starts at bed 1 and is carried to bed 2 for the coin, then to bed 3 for the special
// object. After both finds the screwdriver has no more use and must have left the player's items.
void searchBeds(Player& play) {
    openCrankPanel(play, 1);
    moveCrankTo(play, 2);
    takeFromUnderBed(play, "Room7BedCloseup.coin3");
    moveCrankTo(play, 3);
    takeFromUnderBed(play, "Room7BedCloseup.special_object1");
    EXPECT_FALSE(play.holds("Room7Screwdriver"));
    play.backToScene();
}

void takeRing(Player& play) {
    play.open(1);
    play.tap("secret_comp_btn");
    play.look("compartment");
    // The parts release one another in this order: both handles, then both sliders, then the
    // doors. The half-second waits let one stage finish before the next is dragged.
    play.drag("handle1", -120, 0);
    play.drag("handle2", 120, 0);
    play.drag("s1_btn", 0, -80);
    play.drag("s2_btn", 0, 80);
    play.wait(0.5);
    play.drag("door1_btn", -140, 0);
    play.drag("door2_btn", 140, 0);
    play.wait(0.5);
    play.look("compartment-open");
    play.tap("safe_ring");
    play.back();
    play.look("ring-taken");
    play.back();
}

void placeStar(Player& play) {
    play.open(3);
    play.tap("library_btn");
    play.look("library");
    play.use("Room7SO1", "special_object1_btn");
}

void fitRing(Player& play) {
    // The bookcase needs about five seconds to move aside after the star is placed, and the dial
    // cannot be reached before that.
    play.wait(5.1);
    play.look("bookcase-aside");
    play.tap("safe_btn");
    play.look("safe");
    play.use("Room7Ring", "dial_btn");
    play.look("dial-fitted");
}

void swingDial(Player& play, std::initializer_list<int> positions) {
    play.grabRim("ring");
    // Positions are absolute steps of 15 degrees, while circle turns by a difference, so the
    // present rotation is read anew for each swing. From 0, positions 4 and -6 mean 60 and -90
    // degrees, which gives turns of 60 and then -150.
    for (int position : positions) play.circle("ring", position * 15 - play.get("ring").rotation());
    play.look("dial-turned");
    play.release();
}

void openSafe(Player& play) {
    swingDial(play, {4, -6, 7, -11, 11});
    play.wait(0.6);
}

void drawBolt(Player& play) {
    play.backToScene();
    play.open(4);
    play.tap("door_btn");
    play.look("door-works");
    play.use("Room7SO2", "rot_btn");
    // The fitted crank is drawn both in the closeup and in the room, and the two pictures must
    // agree.
    for (const char* view : {"CloseupRoom7_4", "Room7"}) {
        EXPECT_TRUE(play.get(view + std::string(".door_closed.crank_fitted")).visible()) << view;
    }
    // Before the sprocket is turned the bolt still holds, so even a pull of 300 has to leave the
    // lever at 79.
    play.drag("lever", 0, 300);
    EXPECT_EQ(play.get("lever").y(), 79);
    play.turn("rot_btn", 720, "sprocket");
    play.look("bolt-drawn");
}

// The full way through the level, with its three coins: coin2 in the drawer, coin1 at the chart
// and coin3 under bed 2. The waits follow the length of the animations, so a slower animation in
// the room needs a longer wait here.
const Walkthrough walkthrough(7, [](Player& play) {
    play.open(1);
    play.tap("coin2_btn");
    play.wait(0.3);
    play.look("drawer-open");
    play.tap("coin2_btn");
    play.back();
    play.open(3);
    play.tap("reading_btn");
    play.look("chart");
    play.tap("coin1_btn");
    play.backToScene();

    takeScrewdriver(play);
    searchBeds(play);
    takeRing(play);
    placeStar(play);
    fitRing(play);
    openSafe(play);
    play.wait(4.3);
    play.look("safe-open");
    play.back();
    play.look("study");
    play.tap("library_btn");
    play.tap("safe_btn");

    drawBolt(play);
    play.drag("lever", 0, 250);
    play.wait(1.3);
    play.look("door-open");
    play.back();
    play.look("end");
    play.open(4);
    play.tap("door_btn");
});

TEST(Level7, TheTeaTablesCoinShowsWhereverTheStudyIsSeen) {
    Player play(7);
    // Opens closeups 2 and 4 from the room and ends in the room, so it must be called there.
    // Closeup 3, where the coin is taken, is checked separately.
    const auto expectShown = [&](bool shown) {
        for (int closeup : {2, 4}) {
            play.open(closeup);
            const std::string view = "CloseupRoom7_" + std::to_string(closeup);
            EXPECT_EQ(play.get(view + ".coin1").visible(), shown) << view;
            play.back();
        }
        EXPECT_EQ(play.get("Room7.coin1").visible(), shown);
    };
    expectShown(true);
    play.open(3);
    play.tap("reading_btn");
    play.tap("coin1_btn");
    EXPECT_FALSE(play.get("CloseupRoom7_3.coin1").visible());
    play.backToScene();
    expectShown(false);
}

TEST(Level7, PinsAreTakenOnlyInTheirOrder) {
    // Each position from 1 to 11 on either side counts once, in the order 4, -6, 7, -11, 11: that
    // makes 4, 10, 13, 18 and 22. Turning too far or back too soon drops the count to 0, as -7
    // does after 4. Repeating a swing adds nothing, and position 12 on either side neither counts
    // nor resets.
    const struct {
        std::vector<int> swings;
        int taken;
    } cases[] = {{{4}, 4},
                 {{5}, 0},
                 {{-1}, 0},
                 {{3, -1}, 0},
                 {{4, -6, 4, -6}, 10},
                 {{4, -7}, 0},
                 {{4, -6, 8}, 0},
                 {{4, -6, 7, -12}, 18},
                 {{4, -6, 7, -11, 12, -12}, 22}};
    for (const auto& [swings, taken] : cases) {
        tessark::room7::PinOrder order;
        int position = 0;
        for (int goal : swings) {
            while (position != goal) order.reach(position += goal > position ? 1 : -1);
        }
        EXPECT_EQ(order.counter, taken) << testing::PrintToString(swings);
    }
}

TEST(Level7, ScissorArmsStayInTheirRails) {
    Player play(7);
    const auto expectJoined = [&](const std::string& bed) {
        // Arms 1 to 4 roll on the floor rail and 5 to 8 on the rail of the given bed. Heights are
        // compared on the stage, since the nodes have different parents. A failed ASSERT leaves
        // only this lambda, so the test itself goes on.
        for (int arm = 1; arm <= 8; ++arm) {
            const stage::Node& roller = play.get("s" + std::to_string(arm) + ".roller");
            const double rail = play.get(arm <= 4 ? "floor_rail" : bed + ".rail").localToStage({}).y;
            ASSERT_NEAR(roller.localToStage({}).y, rail, 5) << "arm " << arm << " under " << play.get(bed).y();
        }
    };
    openCrankPanel(play, 1);
    windUp(play, -90);
    EXPECT_EQ(play.get("bed1").y(), 240) << "the crank turns one way only";
    // Winding in 70 steps of 10 degrees checks the joints at each height on the way up, not only
    // at the end. The 700 degrees exceed the 600 of windUp, so the bed must also stop at its upper
    // limit.
    for (int i = 0; i < 70; ++i) {
        play.circle("Room7BedCloseup.handle1", 10);
        expectJoined("bed1");
    }
    EXPECT_THAT(play.get("bed1").y(), testing::AllOf(testing::Le(70), testing::Ge(61)));

    play.leave();
    play.wait(0.3);
    expectJoined("bed1");
    play.back();
    // Both beds are checked with the same arms s1 to s8 and the same floor rail. Bed 2 must
    // therefore show them fitted to its own height of 240, whatever was done to bed 1.
    play.tap("bed_btn2");
    expectJoined("bed2");
    EXPECT_EQ(play.get("bed2").y(), 240);
}

TEST(Level7, ForgivesAnImpatientPlayer) {
    Player play(7);

    // The cabinet opens behind the player's back.
    openDeskLock(play);
    play.backToScene();
    play.lookAtOptions(0.6);
    play.open(3);
    play.tap("desk_btn");
    play.tap("drawer_button1");
    play.tap("drawer_button1");

    // A tap on the crank while the screw comes out does not lose the screw.
    openCrankPanel(play, 1);
    play.use("Room7Screwdriver", "screw_btn");
    play.tap("handle_btn");
    play.wait(0.2);
    play.tap("handle_btn");
    EXPECT_THAT(play.status().items, ElementsAre("Room7Screwdriver", "Room7Screw", "Room7Handle"));

    // A screw fitted with the panel shut does not float in the air.
    openCrankPanel(play, 3);
    // The screw is tried before there is a handle to hold, and is used again below, so this
    // attempt must not use it up.
    play.use("Room7Screw", "screw_btn");
    play.use("Room7Handle", "screw_btn");
    play.back();
    for (const char* view : {"CloseupRoom7_2", "Room7"}) {
        EXPECT_TRUE(play.get(view + std::string(".handle3")).visible()) << view;
        EXPECT_FALSE(play.get(view + std::string(".handle1")).visible()) << view;
    }
    play.tap("bed_btn3");
    play.use("Room7Screw", "screw_btn");
    EXPECT_TRUE(play.shown("screw2") && !play.shown("screw1"));
    play.use("Room7Screwdriver", "screw_btn");
    play.tap("lever_btn");
    takeFromUnderBed(play, "Room7BedCloseup.special_object1");
    EXPECT_TRUE(play.holds("Room7Screwdriver")) << "the coin still needs it";
    play.backToScene();

    // The compartment opens in its order only, and a part stays where it is dropped.
    play.open(1);
    play.tap("secret_comp_btn");
    // A pull of 10 falls far short of the 120 that frees the handle, so the slider and door
    // dragged next must not move.
    play.drag("handle1", -10, 0);
    play.drag("s1_btn", 0, -80);
    play.drag("door1_btn", -140, 0);
    play.wait(0.6);
    EXPECT_EQ(play.get("handle1").x(), 289);
    EXPECT_EQ(play.get("slider1").y(), 223);
    EXPECT_EQ(play.get("door1").x(), 242);
    play.backToScene();
    takeRing(play);

    // The safe waits for the bookcase, and one pin too far puts them all back.
    placeStar(play);
    play.wait(4);
    play.tap("safe_btn");
    EXPECT_FALSE(play.shown("dial_btn"));
    fitRing(play);
    const Point home = play.get("r1").position();
    // Position -8 lies beyond the -6 where this swing should end, so the pins and the ring must
    // return to their start. openSafe then begins again from rotation 0.
    swingDial(play, {4, -8});
    play.wait(0.7);
    EXPECT_EQ(play.get("r1").position(), home);
    EXPECT_EQ(play.get("ring").rotation(), 0);
    openSafe(play);
    play.tap("safe_btn");

    // The lever springs back from a short pull, and opens the door once however often it is pulled.
    drawBolt(play);
    // A pull of 180 is too short and springs back, while 200 is enough to open the door.
    play.drag("lever", 0, 180);
    play.wait(0.6);
    EXPECT_EQ(play.get("lever").y(), 79);
    play.drag("lever", 0, 200);
    // Drops the sounds heard so far, so that the list below holds only what the open door and the
    // further tap cause.
    play.sounds();
    play.tap("lever");
    play.back();
    play.wait(1.5);
    EXPECT_THAT(play.sounds(), ElementsAre("Click", "DoorSciFi"));
    play.tap("door_btn");
    // This way leaves coin1, coin2 and coin3 behind, and the level must be completed all the same.
    play.expectCompleted(7, 0);
}

}  // namespace
}  // namespace test
