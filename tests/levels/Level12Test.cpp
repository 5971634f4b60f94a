/*
 * Plays level 12 from the lift and the furnace through the jail to the lever that ends it, and
 * tests the puzzles on the way. gatherTools collects what castKey needs, castKey makes the key
 * that enterJail spends, and the jail supplies the belt, matches and wood for the walkthrough's
 * last part. The helpers pass on state through the open view and the held items, so each expects
 * its forerunner's ending. Pole and wheel helpers move in small steps and read the scene after
 * each one, because the furnace lock reacts during the motion.
 */
#include <array>

#include "support/Walkthrough.h"

namespace test {
namespace {

void openLift(Player& play) {
    play.open(2);
    play.drag("CloseupRoom12_2.door", -200, 0);
    play.wait(1);
}

// Shows that the coal coin is one object seen in two views: taken in the closeup, it vanishes from
// the hall. Ends in closeup 1, where castKey starts.
void gatherTools(Player& play) {
    play.open(3);
    play.tap("bucket_btn");
    EXPECT_TRUE(play.get("Room12.coal_coin").visible());
    play.tap("CloseupRoom12_3.coin");
    EXPECT_FALSE(play.get("Room12.coal_coin").visible());  // the hall's coal pile no longer shows it
    play.back();
    openLift(play);
    play.look("lift-open");
    play.tap("handle_btn");
    play.back();
    play.open(1);
    play.tap("CloseupRoom12_1.casting_tool");
    play.tap("CloseupRoom12_1.coin");
    play.wait(0.7);
}

void swingPole(Player& play, int holder, double angle) {
    const std::string pole = "holder" + std::to_string(holder) + ".pole";
    play.grab(pole + ".grip");
    // A step of 0.4 cannot leap over the band of 0.3 either side of the goal, so the pole does not
    // swing to and fro for ever. From 0 to 15 it stops after 37 steps, at 14.8. A pole already in
    // place is just gripped and let go.
    for (int move = 0; move < 200 && std::abs(angle - play.get(pole).rotation()) > 0.3; ++move) {
        play.circle(pole, angle > play.get(pole).rotation() ? 0.4 : -0.4);
    }
    play.release();
}

void setPoles(Player& play, const std::array<double, 4>& angles) {
    for (int holder = 0; const double angle : angles) swingPole(play, ++holder, angle);
}

/// Drags the wheel round towards a rotation, in moves of `perMove` degrees of the pointer, until it gets there or jams.
void turnWheelTo(Player& play, double rotation, double perMove) {
    const stage::Node& wheel = play.get("CastDoorPuzzle.wheel");
    const double way = rotation > wheel.rotation() ? perMove : -perMove;
    const Point centre = play.pixelOf({575, 375});
    play.grabRim("CastDoorPuzzle.wheel");
    // The product stays positive while the goal lies ahead. On the way from 118 to 60 both factors
    // are negative; at 59.8 the first turns positive and the loop ends. A jammed wheel never gets
    // there, so the count of moves ends the drag instead.
    for (int move = 0; move < 600 && (rotation - wheel.rotation()) * way > 0; ++move) {
        // Turns the pointer's present place about the wheel's centre, which keeps it at the same
        // distance from the hub however many moves are made.
        play.move(centre + stage::Matrix::rotation(way) * (play.pointer() - centre));
    }
    play.release();
}

void unlockFurnace(Player& play) {
    setPoles(play, {-10, 0, -5, 15});
    play.turn("CastDoorPuzzle.wheel", -130);
    play.wait(0.3);
    play.look("poles-in");
    play.wait(1);
}

// Slides the blocks in a fixed order, by whole cells of 125 units: {4, -3, 0} drags block4 by -375
// in x. Some blocks step aside and return, as block3 does over five slides, so the rows cannot be
// swapped freely. The wait before each drag lets the last block settle.
void setMould(Player& play) {
    constexpr struct {
        int block, columns, rows;
    } slides[] = {{1, 0, 2},  {3, 0, 1},  {5, 0, 2},  {6, 0, -2}, {3, 2, 0},  {7, 0, 1},  {3, 0, 2}, {6, 0, 2},
                  {4, -3, 0}, {2, 0, -2}, {3, -2, 0}, {2, 3, 0},  {5, 0, -4}, {5, -1, 0}, {3, 0, 1}};
    for (const auto& [block, columns, rows] : slides) {
        play.wait(0.25);
        play.drag("block" + std::to_string(block), columns * 125, rows * 125);
    }
}

// Needs closeup 1 open and the tool and bucket in hand. The mould has to be set before the full
// ladle can be poured, and the metal poured before the bucket is of use; the last tap on the
// furnace takes the key for enterJail.
void castKey(Player& play) {
    play.tap("furnace_btn");
    play.wait(0.7);
    play.look("furnace-lock");
    unlockFurnace(play);
    play.look("mould-behind-door");
    play.tap("furnace_btn");
    setMould(play);
    play.wait(1.2);
    play.use("Room12Tool", "lavaBtn");
    play.look("ladle-full");
    play.use("Room12ToolFull", "switchBtn");
    play.tap("switchBtn");
    play.wait(1);
    play.look("pouring");
    play.use("Room12Bucket", "furnace_btn");
    play.wait(0.3);
    play.look("cooled");
    play.tap("furnace_btn");
    play.back();
}

void enterJail(Player& play) {
    gatherTools(play);
    castKey(play);
    play.open(4);
    play.use("Room12ShapeKey", "hatch.btn");
    play.use("Room12Handle", "hatch.btn");
    play.look("wheel-on");
    play.turn("hatch.wheel", 240);
    play.wait(1.3);
    // With the hatch open, the same closeup number now leads into the jail.
    play.open(4);
    play.tap("JailCloseup.belt");
    play.tap("JailCloseup.coin");
    play.tap("cells_btn");
}

// Cells count from 1, sliders from 0. The order of the drags matters: in the first cell slider3
// goes to row 6 and only later to row 1, and in the second slider2 likewise visits row 6 before
// row 2.
void solveCell(Player& play, int cell) {
    constexpr std::pair<int, int> drags[2][4] = {{{1, 0}, {3, 6}, {3, 1}, {4, 4}}, {{2, 6}, {0, 2}, {2, 2}, {4, 2}}};
    play.tap("unlock_btn" + std::to_string(cell));
    play.look("cell-lock");
    for (const auto& [slider, row] : drags[cell - 1]) {
        const std::string path = "slider" + std::to_string(slider);
        play.wait(0.3);
        // Drags by the distance still to go, so the slider's starting place does not matter. Row 6
        // lies at 58 + 90 * 6 = 598; a slider at 148 is moved by 450.
        play.drag(path, 0, 58 + 90 * row - play.get(path).y());
    }
}

const Walkthrough walkthrough(12, [](Player& play) {
    enterJail(play);
    for (const int cell : {1, 2}) {
        solveCell(play, cell);
        play.wait(0.5);
        play.look("lamps");
        play.wait(0.9);
    }
    play.look("cells-open");
    play.tap("JailCloseup2.matches");
    play.tap("JailCloseup2.wood");
    play.back();
    play.tap("stairs");
    play.open(5);
    play.use("Room12Belt", "beltBtn");
    play.look("belted");
    play.back();
    play.open(3);
    play.tap("stolve_btn");
    play.use("Room12Wood", "stolve_btn");
    play.use("Room12Matches", "stolve_btn");
    play.wait(0.3);
    play.look("lit");
    play.tap("stolve_btn");
    play.wait(3.2);
    play.look("steam-up");
    play.back();
    play.look("cogs-turning");
    play.open(2);
    play.tap("switchBtn");
});

TEST(Level12, LeverSpringsBackWithoutPower) {
    Player play(12);
    openLift(play);
    play.sounds();
    play.tap("switchBtn");
    play.tap("switchBtn");
    play.wait(1.3);
    EXPECT_THAT(play.sounds(), ElementsAre("LeverPulled", "LeverPulled"));
    EXPECT_TRUE(play.shown("lever_off"));
    EXPECT_EQ(play.status().roomState, "play");
    play.back();
    EXPECT_EQ(play.get("lift_gate").x(), 440) << "the scene shows the gate open too";
}

// The furnace and the stove stand either side of the lift, and the lift's view has the stove at its edge: each shows
// the others as they have been left.
TEST(Level12, NeighbouringViewsShowTheGateAndTheStoveAsTheyAre) {
    Player play(12);
    openLift(play);
    play.back();
    play.open(1);
    // Turns the scene's x into the closeup's by taking off the closeup's left edge and dividing by
    // its scale: (440 - 58) / 0.48 is about 795.8. The other closeup has its own edge and scale,
    // which puts the same gate at about -413.
    EXPECT_NEAR(play.get("CloseupRoom12_1.lift_gate").x(), (440 - 58) / 0.48, 0.01);
    play.back();
    play.open(3);
    EXPECT_NEAR(play.get("CloseupRoom12_3.lift_gate").x(), (440 - 630) / 0.46, 0.01);
    play.tap("bucket_btn");
    play.tap("stolve_btn");
    play.back();
    play.open(2);
    EXPECT_FALSE(play.shown("CloseupRoom12_2.water_bucket"));
    EXPECT_TRUE(play.shown("CloseupRoom12_2.boiler_open"));
    EXPECT_FALSE(play.shown("CloseupRoom12_2.boiler_closed"));
}

TEST(Level12, OnePoleJamsTheWheelUntilTheReset) {
    Player play(12);
    play.open(1);
    play.tap("furnace_btn");
    // From its rest at 118 the wheel would reach 238, but the unset pole stops it after some 38
    // degrees.
    play.turn("CastDoorPuzzle.wheel", 120);
    const double jammed = play.get("CastDoorPuzzle.wheel").rotation();
    EXPECT_NEAR(jammed, 156, 1.5) << "the socket has reached the first pole";
    play.turn("CastDoorPuzzle.wheel", -60);
    EXPECT_EQ(play.get("CastDoorPuzzle.wheel").rotation(), jammed);
    play.tap("CastDoorPuzzle.btn");
    play.wait(1.2);
    EXPECT_EQ(play.get("CastDoorPuzzle.wheel").rotation(), 118);
}

// All four poles must meet their sockets in one move, whether the wheel is turned slowly or briskly. Poles set a few
// degrees out of true still go in together; set too far out, the first one to be met jams the wheel alone.
TEST(Level12, TheFurnaceDoorOpensAtAnySpeedOnceThePolesAreSet) {
    // The third and fourth rows differ from the first two by no more than 2 degrees a pole and
    // still open. The last two rows each have one pole far out, by 6 degrees in the first holder
    // and 7 in the fourth.
    constexpr struct {
        std::array<double, 4> poles;
        double wheelTo;
        bool opens;
    } cases[] = {
        {{-10, 0, -5, 15}, 60, true},  {{13, -12, 3, 8}, 178, true}, {{-8, 0, -6, 14}, 60, true},
        {{12, -12, 4, 10}, 178, true}, {{-4, 0, -5, 15}, 60, false}, {{13, -12, 3, 1}, 178, false},
    };
    for (const auto& [poles, wheelTo, opens] : cases) {
        for (const double perMove : {0.4, 1.0, 3.0, 15.0}) {
            SCOPED_TRACE(testing::Message() << "poles " << poles[0] << ", " << poles[1] << ", " << poles[2] << ", "
                                            << poles[3] << ", " << perMove << " degrees a move");
            // A new player for each run, so that no jam or pole setting carries over to the next
            // speed.
            Player play(12);
            play.open(1);
            play.tap("furnace_btn");
            setPoles(play, poles);
            play.sounds();
            turnWheelTo(play, wheelTo, perMove);
            play.wait(1.2);
            const auto sounds = play.sounds();
            const auto locks = std::ranges::count(sounds, "PlaceMetalPart");
            if (opens) {
                EXPECT_EQ(locks, 4);
                EXPECT_FALSE(play.shown("CastDoorPuzzle"));
                EXPECT_THAT(sounds, Contains("DoorSciFi"));
            } else {
                EXPECT_GE(locks, 1);
                EXPECT_LT(locks, 4);
                EXPECT_TRUE(play.shown("CastDoorPuzzle"));
            }
        }
    }
}

TEST(Level12, ForgivesAnImpatientFounder) {
    Player play(12);
    gatherTools(play);
    play.use("Room12Tool", "lavaBtn");
    play.use("Room12ToolFull", "switchBtn");
    play.tap("switchBtn");
    EXPECT_FALSE(play.shown("handle_on")) << "nothing is poured before the mould is set";

    play.use("Room12Bucket", "furnace_btn");
    unlockFurnace(play);
    play.tap("furnace_btn");
    // No waits between these drags: each one seizes the block while it is still settling.
    // Afterwards it must be on the grid, and 320 is three cells of 125 from the 695 of block5.
    for (const double way : {70, -150, 70, -150}) play.drag("block8", way, 0);
    play.drag("block5", -250, 0);
    play.wait(0.3);
    EXPECT_EQ(play.get("block8").x(), 320) << "a block seized while it settles stays on the grid";
    EXPECT_EQ(play.get("block5").x(), 695) << "the centre is fixed";

    setMould(play);
    play.backToScene();
    play.lookAtOptions(1.2);
    play.open(1);
    // The mould is set but nothing has been poured, so the bucket must be refused and kept for the
    // use after the switch.
    play.use("Room12Bucket", "furnace_btn");
    EXPECT_TRUE(play.holds("Room12Bucket"));
    play.tap("switchBtn");
    play.use("Room12Bucket", "furnace_btn");
    play.tap("furnace_btn");
    play.tap("furnace_btn");
    play.wait(2);
    EXPECT_FALSE(play.shown("cast_shape_hot"));
    // The exact list shows that the tool and bucket are used up and that two hasty taps yield one
    // key.
    EXPECT_THAT(play.status().items, testing::UnorderedElementsAre("Room12ShapeKey", "Room12Handle"));
}

TEST(Level12, TheSolvedCellOpensEvenIfTheOtherLockIsShown) {
    Player play(12);
    enterJail(play);
    solveCell(play, 1);
    play.back();
    play.tap("unlock_btn2");
    // Row 2 by solveCell's sum, 58 + 90 * 2, so the second lock is on show while the first cell's
    // door is still about to open.
    EXPECT_EQ(play.get("target1").y(), 238);
    play.wait(1.3);
    EXPECT_FALSE(play.shown("JailCloseup2.door1"));
    EXPECT_TRUE(play.shown("JailCloseup2.door2"));
}

}  // namespace
}  // namespace test
