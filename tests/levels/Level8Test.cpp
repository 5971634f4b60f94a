/*
 * Plays level 8 through a scripted Player and searches its maze without one's hands on the dial.
 * The reach helpers are nested, each calling the one before it: tools, panel, lock, machine,
 * wheels, so a test can start at the puzzle it is about. The maze is checked three ways: solved by
 * drags, explored position by position through the Maze class, and compared with the wall picture.
 * The remaining tests try wrong orders, hasty taps and leaving while something still moves.
 */
#include <set>

#include "support/Walkthrough.h"
#include "tessark/rooms/room8/Maze.h"

namespace test {
namespace {

using tessark::room8::Maze;

// The tools found here are needed later: the ladder to reach the lamp and the tape to mend the
// wire. The first tap on the case opens it, and the next one counts only after its 0.3 seconds.
void gatherTools(Player& play) {
    play.open(4);
    play.tap("ductape_btn");
    play.tap("ladder_btn");
    play.tap("case_btn");
    play.wait(0.3);
    play.look("suitcase-open");
    play.tap("case_btn");
    play.back();

    play.open(2);
    play.tap("box_btn1");
    play.tap("box_btn1");
    play.tap("box_btn2");
    play.wait(0.3);
    play.look("boxes-moved");
    play.tap("box_btn1");
    play.tap("box_btn2");
    play.back();
}

void reachPanel(Player& play) {
    gatherTools(play);
    play.open(5);
    play.tap("locker_btn");
    play.back();
    play.open(1);
    play.use("Room8Ladder", "lamp_btn");
    play.look("ladder-placed");
    play.tap("lamp_btn");
    play.look("electricity");
}

// Presses are counted from where the strips stand now, so the default of 2, 3, 2 and 4 is right
// only from the starting position. The wait lets a strip finish sliding before its next press.
void setStrips(Player& play, std::array<int, 4> presses = {2, 3, 2, 4}) {
    for (int strip = 0; strip < 4; ++strip) {
        for (int press = 0; press < presses[strip]; ++press) {
            play.tap("b" + std::to_string(strip + 1));
            play.wait(0.2);
        }
    }
}

void reachLock(Player& play) {
    reachPanel(play);
    play.use("Room8Ductape", "wire_btn");
    setStrips(play);
    play.tap("plug_btn");
    // The first wait stops while the closed circuit can be seen, the second lasts until the lamp
    // is lit. Only by that light is the locker opened for the maze.
    play.wait(1.9);
    play.look("circuit-closed");
    play.wait(4);
    play.look("lamp-lit");
    play.back();
    play.look("lamplight");
    play.open(5);
    play.tap("locker_btn");
    play.look("maze");
}

void slidePin(Player& play, Point way) {
    play.drag("slider", way.x, way.y);
    play.wait(0.5);
}

/// The dial follows the hand at six tenths.
void turnDial(Player& play, double degrees) {
    play.grabRim("wheel");
    // The hand must go further than the dial: for a quarter turn of 90 degrees it circles 150. The
    // wait afterwards lets the dial settle at its nearest quarter.
    play.circle("wheel", degrees / 0.6);
    play.release();
    play.wait(0.6);
}

/// From the centre, with the inner gate facing that way, out to the end.
void reachEnd(Player& play, Point way) {
    // The pin passes the inner gate and stops at a middle stop. Turning the dial back a quarter
    // then brings an outer gate before it.
    slidePin(play, way * 250);
    turnDial(play, -90);
    slidePin(play, way * 250);
}

void solveMaze(Player& play) {
    // The ends are visited left, up, right and then down. Each round turns the dial by -90, 90 and
    // 90, which leaves it a quarter further on, so the inner gate faces the next way when the pin
    // is back at the centre. The last end is reached outside the loop because there is no way back
    // to make.
    for (const Point way : {Point{-1, 0}, {0, -1}, {1, 0}}) {
        reachEnd(play, way);
        if (way.x > 0) play.look("three-bolts");
        slidePin(play, way * -250);
        turnDial(play, 90);
        slidePin(play, way * -250);
        turnDial(play, 90);
    }
    reachEnd(play, {0, 1});
}

void reachMachine(Player& play) {
    reachLock(play);
    solveMaze(play);
    play.look("locker-open");
    play.tap("locker_btn");
    play.tap("locker_btn");
    play.back();
    play.open(3);
}

void startMachine(Player& play) {
    // The funnel has to come before the tube, which is refused without it. The rope may be fitted
    // at any point.
    for (const char* item : {"Room8Funnel", "Room8Tube", "Room8Rope"}) play.use(item, "machine_btn");
    play.look("machine-ready");
    play.tap("machine_btn");
}

void reachWheels(Player& play) {
    reachMachine(play);
    startMachine(play);
    play.wait(5.1);
    play.look("driving");
    play.tap("door_btn");
    // Together with the 5.1 seconds above, this outlasts the drive, which takes about eleven
    // seconds.
    play.wait(9);
    play.look("door-open");
    play.back();
    play.look("machine-parked");
    play.open(3);
    play.tap("door_btn");
    play.look("container");
    play.tap("coin3_btn");
    play.tap("Room8ContainerCloseup.so_btn");
    play.tap("sync_btn");
    play.look("wheels");
}

void syncWheels(Player& play) {
    const stage::Node &w1 = play.get("w1"), &w2 = play.get("w2");
    play.drag("slider", 0, 195);
    play.wait(1.5);
    play.grab("btn1");
    // The wheels turn against each other, so they are in step when their angles cancel out: 40 and
    // -40 add up to 0. Holding btn1 shifts one against the other until the sum is within a degree.
    play.waitUntil([&] { return std::abs(stage::wrapDegrees(w1.rotation() + w2.rotation())) < 1; });
    play.release();
    // With the sum near 0, w2 within 2 degrees of upright puts w1 within 3, and that is when btn2
    // must be pressed.
    play.waitUntil([&] { return std::abs(w2.rotation()) < 2; });
    play.tap("btn2");
    play.wait(0.3);
    play.look("wheels-in-step");
}

const Walkthrough walkthrough(8, [](Player& play) {
    reachWheels(play);
    syncWheels(play);
    play.use("Room8SO", "SyncPuzzle.so_btn");
    play.look("key-fitted");
    play.back();
    EXPECT_TRUE(play.get("cover_closed.key").visible() && !play.get("cover_closed.bars").visible());
    play.tap("sync_btn");
    play.tap("SyncPuzzle.so_btn");
    play.wait(0.8);
    play.look("compartment-open");
    play.tap("sync_btn");
    play.look("map");
    play.tap("mapPopup.map");
});

/// The pin's stop and the dial's quarter.
using Position = std::pair<Maze::Stop, int>;

/// Where one drag of the pin or one turn of the dial can lead.
std::set<Position> movesFrom(Position from) {
    const auto [stop, quarter] = from;
    Maze maze;
    maze.turnTo(quarter);
    std::set<Position> moves;

    // The walls depend on the dial, so the maze is turned to the quarter before its boundaries are
    // asked for.
    const Maze::Boundaries walls = maze.getWheelBoundaries(stop.place());
    // Tries drags of every whole length up to 440 each way and keeps the stop nearest to where the
    // walls hold the pin. A pin moves sideways only in row 2 and up or down only in column 2, so
    // only the centre, at 2, 2, allows both.
    for (double way = -440; way <= 440; ++way) {
        if (stop.row == 2) moves.insert({Maze::Stop::nearest(walls.hold(stop.place() + Point{way, 0})), quarter});
        if (stop.column == 2) moves.insert({Maze::Stop::nearest(walls.hold(stop.place() + Point{0, way})), quarter});
    }
    const Maze::Limits limits = maze.rotationLimits(stop);
    for (double turn = -180; turn <= 180; ++turn) {
        // Turns are cut to the limits before they are rounded to a quarter, so a wall that stops
        // the dial early leaves it in the quarter it came from.
        moves.insert({stop, Maze::nearestQuarter(quarter * 90 + std::clamp(turn, limits.back, limits.forth))});
    }
    return moves;
}

std::set<Position> reachableFrom(Position start, bool turning = true) {
    std::set<Position> seen{start};
    // Searches from position to position until no move leads to a new one. Since seen takes each
    // position once, loops in the maze cannot keep it going. With turning false, moves that change
    // the quarter are left out, which leaves only what the pin can do by itself.
    for (std::vector<Position> open{start}; !open.empty();) {
        const Position from = open.back();
        open.pop_back();
        for (const Position& next : movesFrom(from)) {
            if ((turning || next.second == from.second) && seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}

TEST(Level8, MazeLeadsToAllEndsByTurnsAndNeverTrapsThePin) {
    Player play(8);
    std::set<Maze::Stop> ends;
    for (const Position& position : reachableFrom({})) {
        const auto [stop, quarter] = position;
        SCOPED_TRACE(testing::Message() << stop.column << ", " << stop.row << " in quarter " << quarter);
        // The empty position is the centre with the dial at quarter 0. If the start can be
        // regained from every reachable position, no sequence of moves can spoil the puzzle.
        EXPECT_TRUE(reachableFrom(position).contains({}));
        if (!stop.isEnd()) continue;
        ends.insert(stop);
        // Walks back from the end without turning: if the centre is not found, at least one turn
        // of the dial is needed on the way.
        EXPECT_FALSE(reachableFrom(position, false).contains({{}, quarter})) << "a straight way from the centre";
    }
    EXPECT_EQ(ends, (std::set<Maze::Stop>{{2, 0}, {4, 2}, {2, 4}, {0, 2}}));
}

TEST(Level8, DialStopsWhereItsWallsMeetThePin) {
    Player play(8);
    const stage::Picture walls("DialBmp");
    for (const auto& [stop, quarter] : reachableFrom({})) {
        if (stop == Maze::Stop{}) continue;
        SCOPED_TRACE(testing::Message() << stop.column << ", " << stop.row << " in quarter " << quarter);
        const auto touches = [&, stop = stop, quarter = quarter](double turn) {
            // The picture shows the dial unturned, so instead of turning the walls forward the pin
            // is turned back by the same angle around the picture's middle at 378, 378.
            const Point pin = stage::Matrix::rotation(-quarter * 90 - turn) * (stop.place() - Maze::CENTRE);
            // The pin is taken as a circle of radius 30 and tested at 24 points on its edge, and a
            // fully opaque pixel counts as wall.
            for (double round = 0; round < 360; round += 15) {
                const Point edge = Point{378, 378} + pin + stage::Matrix::rotation(round) * Point{30, 0};
                if (walls.alphaAt(static_cast<int>(edge.x), static_cast<int>(edge.y)) == 255) return true;
            }
            return false;
        };
        Maze maze;
        maze.turnTo(quarter);
        const auto [back, forth] = maze.rotationLimits(stop);
        for (double turn = back; turn <= forth; ++turn) EXPECT_FALSE(touches(turn)) << turn;
        // The limits must not only keep clear of the walls but also lie close to them: 8 degrees
        // beyond either one the pin has to touch.
        EXPECT_TRUE(touches(back - 8) && touches(forth + 8));
    }
}

TEST(Level8, LockHoldsThePinAndKeepsItsState) {
    Player play(8);
    reachLock(play);
    const auto pin = [&] { return Maze::Stop::nearest(play.get("slider").position()); };
    slidePin(play, {0, -250});
    EXPECT_EQ(pin(), Maze::Stop{}) << "a wall is in the way";

    reachEnd(play, {-1, 0});
    EXPECT_TRUE(play.get("l4.lit").visible()) << "the bolt's lamp lights";
    EXPECT_FALSE(play.get("l1.lit").visible() || play.get("l2.lit").visible() || play.get("l3.lit").visible());
    // The hand is asked for a turn of 120 degrees, but at an end the dial may not stay turned, so
    // -90 is expected in both views below.
    turnDial(play, 120);
    play.back();
    // The lock was entered from the closeup opened with open(5), which the status counts from zero
    // as 4.
    EXPECT_EQ(play.status().closeup, 4);
    // The door draws the lock at 0.34 of its size around the maze's centre, so the pin's offset
    // from that centre shrinks with it, while the dial's angle stays the same.
    EXPECT_EQ(play.get("puzzle_frame.pin").position(), (Point{383, 373} - Maze::CENTRE) * 0.34) << "the door shows it";
    EXPECT_EQ(play.get("puzzle_frame.dial").rotation(), -90);
    play.tap("locker_btn");
    EXPECT_EQ(pin(), (Maze::Stop{0, 2}));
    EXPECT_EQ(play.get("wheel").rotation(), -90) << "at an end the dial springs back";

    play.sounds();
    // Leaving the end a little and coming back reaches it a second time, which must not sound the
    // bolt again.
    slidePin(play, {80, 0});
    slidePin(play, {-80, 0});
    EXPECT_THAT(play.sounds(), IsEmpty()) << "a bolt opens once";
}

TEST(Level8, PlugPassesOnlyAMendedWireAndTheRightStrips) {
    Player play(8);
    reachPanel(play);
    const double start = play.get("s1").x();
    // Runs the plug once and gives one letter for each lamp: g for green, r for red, a dash for
    // dark. The extra taps on the plug and on b1 come while the test runs and must have no effect.
    // The last wait lets the strips slide back, so each attempt has to set them anew.
    const auto test = [&] {
        play.tap("plug_btn");
        play.tap("plug_btn");
        play.tap("b1");
        play.wait(1.85);
        std::string lamps;
        for (const std::string k : {"1", "2", "3", "4"}) {
            lamps += play.get("lg" + k).alpha() > 0.5 ? 'g' : play.get("lr" + k).alpha() > 0.5 ? 'r' : '-';
        }
        play.wait(1.1);
        return lamps;
    };

    setStrips(play);
    // The strips are right but the wire is still broken, so lamp 2 stays dark. After the mending
    // the strips stand at their start, and all four lamps turn red.
    EXPECT_EQ(test(), "g-gg");
    EXPECT_EQ(play.get("s1").x(), start);
    play.use("Room8Ductape", "wire_btn");
    EXPECT_EQ(test(), "rrrr");
    // Strip 1 is as right after seven presses as after two, while strip 4 is one press short and
    // shows red.
    setStrips(play, {7, 3, 2, 3});
    EXPECT_EQ(test(), "gggr");

    // The last strip is still sliding when the plug goes in, and the lamp lights behind the player's back.
    setStrips(play, {2, 3, 2, 3});
    play.tap("b4");
    play.tap("plug_btn");
    play.backToScene();
    play.lookAtOptions(3);
    EXPECT_TRUE(play.shown("left_light_on1"));
}

TEST(Level8, MachineWantsTheFunnelBeforeThePetrolAndDrivesUnwatched) {
    Player play(8);
    reachMachine(play);
    play.use("Room8Rope", "machine_btn");
    play.use("Room8Tube", "machine_btn");
    EXPECT_TRUE(play.holds("Room8Tube"));
    play.use("Room8Funnel", "machine_btn");
    play.use("Room8Tube", "machine_btn");
    EXPECT_THAT(play.loops(), IsEmpty());

    play.tap("machine_btn");
    // A second tap during the start must not begin the drive anew. The engine is still heard after
    // 10.7 seconds and silent 0.4 seconds later, though the player has left the closeup.
    play.tap("machine_btn");
    play.back();
    play.wait(10.7);
    EXPECT_THAT(play.loops(), ElementsAre("CarEngine"));
    play.wait(0.4);
    EXPECT_THAT(play.loops(), IsEmpty());
    play.open(3);
    EXPECT_EQ(play.get("machine").x(), 295);
    play.tap("door_btn");
    play.tap("door_btn");
    EXPECT_TRUE(play.reachable("sync_btn"));
}

TEST(Level8, LeavingDuringTheDriveStopsTheEngine) {
    Player play(8);
    reachMachine(play);
    startMachine(play);
    play.wait(2);
    // Starts the level again in the middle of the drive. The 15 seconds are longer than the drive,
    // so a leftover of it would have sounded or altered the new room by then.
    play.level(8);
    play.wait(15);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_TRUE(play.shown("door_closed") && !play.shown("machine_parked")) << "the new room is untouched";
}

TEST(Level8, WheelsForgiveAnImpatientPlayer) {
    Player play(8);
    reachWheels(play);
    // The wheels are not in step yet, so neither the button nor the special object may do
    // anything, and the object stays with the player.
    play.tap("btn2");
    play.use("Room8SO", "SyncPuzzle.so_btn");
    EXPECT_TRUE(play.holds("Room8SO"));

    // Backing out while the lever still falls leaves it up.
    play.drag("slider", 0, 80);
    play.back();
    play.tap("sync_btn");
    play.wait(0.5);
    EXPECT_EQ(play.get("slider").y(), 75);
    EXPECT_EQ(play.get("w1").rotation(), 180);

    syncWheels(play);
    play.back();
    play.tap("sync_btn");
    play.use("Room8SO", "SyncPuzzle.so_btn");
    play.sounds();
    // The second tap and the step back both come while the compartment opens, and its hatch may
    // still sound only once.
    play.tap("SyncPuzzle.so_btn");
    play.tap("SyncPuzzle.so_btn");
    play.back();
    play.wait(1);
    EXPECT_THAT(play.sounds(), Contains("MetalHatch").Times(1));

    play.tap("sync_btn");
    // Backing out at this point must not lose the map, which door_btn brings within reach again.
    play.back();
    play.tap("door_btn");
    play.tap("mapPopup.map");
    play.expectCompleted(8);
}

}  // namespace
}  // namespace test
