/*
 * Plays the sixth level through simulated input, with helpers for each stage that the walkthrough
 * and the tests share. Two lines of play meet at the door: watering the plant under aimed lamps
 * leads to the first box, while the other two boxes can be collected at any time. Each solved box
 * gives a bracket, and unlockDoor needs all three brackets and the scissors. The tests check the
 * overlaying of boxes on other views, the limits of what can be dragged, and steps done early or
 * in another order.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

// For each box, the buttons whose lights have to be on, eight per box. The row for box n is n - 1,
// and one light too many keeps a box from being solved.
const std::vector<int> LIT[] = {{1, 4, 6, 7, 10, 11, 13, 16}, {2, 3, 5, 8, 9, 12, 14, 15}, {2, 3, 5, 8, 9, 10, 11, 12}};

std::string named(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

std::string wheel(int number) {
    return named("CloseupRoom6_3.w", number);
}

std::string dial(int number) {
    return named("DoorUnlockPuzzle.s", number);
}

/// Holds a part and draws it round by that many degrees. `grip` is where its grip points at rotation 0, clockwise from
/// the right.
void lead(Player& play, const std::string& path, double grip, double degrees) {
    const stage::Node& part = play.get(path);
    // The goal is fixed before the press, because part is a reference and its rotation changes
    // during the drag. The pointer goes to the goal's angle at once, and the 30 moves only widen
    // the reach from 55 to 113 while the part follows. The button stays down, so the caller has to
    // release it.
    const double goal = part.rotation() + degrees;
    const auto pointAt = [&](double rotation, double reach) {
        const double radians = (rotation + grip) * std::numbers::pi / 180;
        return play.pixelOf(part.position() + Point{std::cos(radians), std::sin(radians)} * reach);
    };
    play.down(pointAt(part.rotation(), 55));
    for (int move = 0; move < 30; ++move) play.move(pointAt(goal, 55 + 2 * move));
}

// A wheel's grip points down at rotation 0, hence 90. The wait lets the wheels settle before the
// next one is turned, and a negative count turns anticlockwise.
void turnWheel(Player& play, int number, int thirds) {
    lead(play, wheel(number), 90, 120 * thirds);
    play.release();
    play.wait(0.6);
}

// Takes the rotation to end at, not an amount to turn by. A dial standing at 0 is led by 45 to
// reach 45, and one already there is not turned at all.
void turnDial(Player& play, int number, double to) {
    lead(play, dial(number), -90, to - play.get(dial(number)).rotation());
    play.release();
}

void lookAtPaintings(Player& play, int count) {
    for (int number = 1; number <= count; ++number) {
        play.tap(named("b", number));
        play.look(named("picture", number));
        play.back();
    }
}

void takeCan(Player& play) {
    play.open(1);
    play.tap("waterCarry_btn");
    play.back();
}

void fillCan(Player& play) {
    play.open(6);
    play.use("Room6WaterC1", "water_btn");
    play.back();
}

void takeBox2(Player& play) {
    play.open(2);
    play.tap("bucket_btn");
    play.wait(0.2);
    play.look("bucket-tipped");
    play.back();
    play.open(1);
    play.tap("mini_box2_btn");
    play.back();
}

void takeScissorsAndBox3(Player& play) {
    play.open(5);
    play.tap("scissors_btn");
    play.tap("mini_box3_btn");
    play.back();
}

void lowerRemote(Player& play) {
    play.open(3);
    play.drag("remote", 0, 300);
    play.wait(0.6);
}

// Each wheel carries others with it: the first turns 1 and 2, the second all three, the third 1
// and 3. In thirds of a turn the first wheel ends at -1 + 1 + 1 = 1, the second at -1 + 1 = 0 and
// the third at 1 + 1 = 2.
void aimLamps(Player& play) {
    turnWheel(play, 1, -1);
    turnWheel(play, 2, 1);
    turnWheel(play, 3, 1);
}

void bloom(Player& play) {
    takeCan(play);
    fillCan(play);
    lowerRemote(play);
    play.look("remote-down");
    aimLamps(play);
    play.wait(1);
    play.look("lamps-aimed");
    play.use("Room6WaterC2", "plant_btn");
    play.wait(1);
    play.look("bloom");
    play.wait(1);
    play.look("cloud");
    play.wait(6.5);
    play.look("haze");
}

void takeBox1(Player& play) {
    play.open(5);
    play.tap("mirror_btn");
    play.back();
}

// Choosing a box among the items opens its view, numbered 6 more than the box, so box 3 has
// CloseupRoom6_9. Paths carry the view's name because other views have buttons called b1, b2 and
// so on as well.
void solveBox(Player& play, int number) {
    const std::string view = named("CloseupRoom6_", 6 + number) + ".";
    play.item(named("Room6Box", number));
    play.tap(view + "cover");
    play.look("box-open");
    for (int light : LIT[number - 1]) {
        // The picture has to come before the last button, since pressing that one solves the box.
        if (light == LIT[number - 1].back()) play.look("box-lit");
        play.tap(named(view + "b", light));
    }
    play.wait(0.5);
    play.look("box-solved");
    play.tap(named(view + "bracket", number));
    play.back();
}

void unlockDoor(Player& play) {
    play.open(6);
    play.use("Room6Scissors", "door_btn");
    play.wait(0.3);
    play.look("plants-cut");
    play.tap("door_btn");
    play.look("lock-bare");
    // The brackets are mounted out of their numbered order, which the lock accepts.
    for (int number : {3, 1, 2}) play.use(named("Room6Bracket", number), "lock_btn");
    play.look("lock-mounted");
    turnDial(play, 1, 45);
    turnDial(play, 2, 135);
    turnDial(play, 3, -90);
}

// Centres the stroke on (597, 380), so that long drags in either direction stay on the painting:
// 450 runs from 372 to 822, and -450 runs the same way back. The wait lets the layers catch up
// with the hand.
void dragPainting(Player& play, double dx, double dy = 0) {
    play.down(play.pixelOf({597 - dx / 2, 380 - dy / 2}));
    play.slide(dx, dy);
    play.release();
    play.wait(2);
}

const Walkthrough walkthrough(6, [](Player& play) {
    play.open(1);
    play.tap("coin1_btn");
    play.back();
    play.open(2);
    lookAtPaintings(play, 4);
    play.back();
    play.open(4);
    lookAtPaintings(play, 5);
    play.tap("coin_btn");
    play.back();
    play.open(5);
    play.tap("chair_btn");
    play.wait(0.3);
    play.look("pillow-gone");
    play.tap("chair_btn");
    play.back();

    takeScissorsAndBox3(play);
    takeBox2(play);
    bloom(play);
    takeBox1(play);
    for (int box = 1; box <= 3; ++box) solveBox(play, box);

    play.open(6);
    play.tap("picture_btn");
    play.look("painting");
    dragPainting(play, 450);
    play.look("painting-left");
    dragPainting(play, -450);
    dragPainting(play, -450);
    play.look("painting-right");
    play.backToScene();

    unlockDoor(play);
    play.wait(0.8);
    play.look("door-open");
    play.back();
    play.look("scene-open");
    play.open(6);
    play.tap("door_btn");
});

TEST(Level6, TheCushionIsPushedToTheFloorInBothViews) {
    Player play(6);
    play.open(5);
    EXPECT_FALSE(play.shown("pillow_aside") || play.shown("Room6.pillow_aside"));
    play.tap("chair_btn");
    play.wait(1);
    EXPECT_FALSE(play.shown("pillow") || play.shown("Room6.pillow")) << "off the seat";
    EXPECT_TRUE(play.shown("pillow_aside") && play.shown("Room6.pillow_aside")) << "on the floor";
    play.tap("chair_btn");
    play.wait(1);
    EXPECT_EQ(play.status().coins, 1) << "the coin under it";
    play.backToScene();
    EXPECT_TRUE(play.shown("Room6.pillow_aside"));
}

TEST(Level6, BoxesOpenSwitchAndCloseOverTheScene) {
    Player play(6);
    takeScissorsAndBox3(play);
    takeBox2(play);
    for (int button = 7; button <= 9; ++button) EXPECT_FALSE(play.reachable(named("closeup_btn_", button)));

    // Back and a second choice of the same item have to leave the same state behind: no box, no
    // back button, no view and nothing selected.
    for (const bool byDeselecting : {false, true}) {
        play.item("Room6Box3");
        EXPECT_TRUE(play.shown("CloseupRoom6_9"));
        EXPECT_FALSE(play.reachable("closeup_btn_1"));
        byDeselecting ? play.item("Room6Box3") : play.back();
        EXPECT_FALSE(play.shown("CloseupRoom6_9") || play.find("BackButton"));
        EXPECT_EQ(play.status().closeup, -1);
        EXPECT_EQ(play.status().selected, "na");
    }

    play.item("Room6Box3");
    play.item("Room6Scissors");
    EXPECT_TRUE(play.shown("CloseupRoom6_9")) << "another item leaves the box open";
    play.item("Room6Box2");
    EXPECT_TRUE(play.shown("CloseupRoom6_8"));
    EXPECT_FALSE(play.shown("CloseupRoom6_9"));
    play.back();
    EXPECT_FALSE(play.shown("CloseupRoom6_8"));
    play.back();
    EXPECT_EQ(play.status().closeup, -1);
}

TEST(Level6, BoxesLieOverAnotherCloseupAndKeepTheirLights) {
    Player play(6);
    takeScissorsAndBox3(play);
    takeBox2(play);
    play.open(4);
    play.tap("b2");

    play.item("Room6Box3");
    play.tap("CloseupRoom6_9.cover");
    // This light does not belong to the solution, so the eight correct ones after it do not solve
    // the box. Switching to another box and back keeps all nine lit, and pressing b1 again puts
    // the extra one out and solves it.
    play.tap("CloseupRoom6_9.b1");
    for (int light : LIT[2]) play.tap(named("CloseupRoom6_9.b", light));
    EXPECT_TRUE(play.shown("CloseupRoom6_9.l1")) << "one light too many";
    play.item("Room6Box2");
    play.item("Room6Box3");
    play.tap("CloseupRoom6_9.b1");
    play.wait(0.5);
    play.tap("CloseupRoom6_9.bracket3");
    EXPECT_TRUE(play.holds("Room6Bracket3") && !play.holds("Room6Box3") && play.shown("CloseupRoom6_9"));

    // Going back peels off one layer at a time: first the box, then the painting, then the view
    // beneath.
    play.back();
    EXPECT_TRUE(play.shown("painting2") && !play.shown("CloseupRoom6_9"));
    play.back();
    EXPECT_TRUE(play.shown("CloseupRoom6_4") && !play.shown("painting2"));
    play.back();
    EXPECT_EQ(play.status().closeup, -1);
}

TEST(Level6, RemoteStaysDownOnlyPastItsLine) {
    Player play(6);
    play.open(3);
    // The remote hangs at -450, so these are pulls of 219 and 220. The first falls one short and
    // springs back, which gives the second the same starting point; the second settles at -10 and
    // uncovers the wheels.
    for (const auto& [pulledTo, restsAt] : {std::pair{-231, -450}, {-230, -10}}) {
        play.drag("remote", 0, pulledTo + 450);
        play.wait(0.6);
        EXPECT_EQ(play.get("remote").y(), restsAt);
        EXPECT_EQ(play.shown(wheel(1)), restsAt == -10);
    }
}

TEST(Level6, WheelsTurnInGroupsAndAimTheLamps) {
    const std::array<int, 3> groups[] = {{1, 1, 0}, {1, 1, 1}, {1, 0, 1}};
    for (int pressed = 1; pressed <= 3; ++pressed) {
        // A new player for each wheel starts all the rotations from 0, so the table can be read as
        // one press alone.
        Player play(6);
        lowerRemote(play);
        turnWheel(play, pressed, 1);
        play.wait(1);
        for (int i = 1; i <= 3; ++i) {
            const int turned = groups[pressed - 1][i - 1];
            EXPECT_EQ(play.get(wheel(i)).rotation(), 120 * turned) << pressed << " turns " << i;
            EXPECT_EQ(play.get(named("CloseupRoom6_3.l", i)).rotation(), -35 * turned);
            EXPECT_EQ(play.get(named("CloseupRoom6_3.s", i)).rotation(), 87.5 * turned);
        }
    }
}

TEST(Level6, AWheelLetGoOutsideTheWindowDoesNotLightThePlantTwice) {
    Player play(6);
    lowerRemote(play);
    turnWheel(play, 1, -1);
    turnWheel(play, 2, 1);
    lead(play, wheel(3), 90, 120);
    // The pointer leaves the window instead of being released, with the last wheel in its final
    // place. The press and release on another wheel's grip that follow must not count as aiming
    // the lamps a second time.
    play.leave();
    play.down(play.pixelOf(play.get(wheel(2)).position() + Point{0, 55}));
    play.release();
    play.wait(2);
    EXPECT_TRUE(play.shown("CloseupRoom6_3.plant_green"));
    EXPECT_FALSE(play.shown("CloseupRoom6_3.plant_active"));
}

TEST(Level6, PaintingIsStillThenSwaysThenFollowsTheHand) {
    Player play(6);
    play.open(6);
    play.tap("picture_btn");
    const stage::Node& front = play.get("PictureLayer1");
    const stage::Node& across = play.get("grip_across");
    const stage::Node& upright = play.get("grip_upright");
    const Point rest = front.position();
    const Point gripsAtRest{across.x(), upright.y()};
    dragPainting(play, 200);
    EXPECT_EQ(front.position(), rest);
    play.backToScene();

    bloom(play);
    play.open(6);
    play.tap("picture_btn");
    // The sway starts at one end, 77 to the left, and 155 ticks later has reached the other. The
    // drag below begins at that moment, and the position it expects depends on it.
    play.ticks(1);
    EXPECT_NEAR(front.x() - rest.x, -77, 1);
    play.ticks(155);
    EXPECT_NEAR(front.x() - rest.x, 77, 1);

    dragPainting(play, 600, 400);
    play.back();
    play.tap("picture_btn");
    play.wait(1);
    // With the front layer moving 1.1 for each unit across, the sway of 77 is 70 units, which
    // leaves 500 of the 570 for the drag. Downwards the drag of 400 stops at 150, and the layer
    // moves 0.3 of that, or 45.
    EXPECT_NEAR(front.x() - rest.x, 570 * 1.1, 1) << "the limit, and the sway where it stopped";
    EXPECT_NEAR(front.y() - rest.y, 150 * 0.3, 1e-6);
    EXPECT_GT(across.x() - gripsAtRest.x, 200) << "the grips in the frame go the way the hand went";
    EXPECT_NEAR(upright.y() - gripsAtRest.y, 150, 1e-6);
}

TEST(Level6, PaintingCanBeDraggedByAGripInItsFrame) {
    Player play(6);
    bloom(play);
    play.open(6);
    play.tap("picture_btn");
    const stage::Node& front = play.get("PictureLayer1");
    const stage::Node& upright = play.get("grip_upright");
    const double frontAtRest = front.y();
    const double gripAtRest = upright.y();

    // The grip's x is relative to PicturePuzzle, so that node's x is added to get the place to
    // press.
    play.down(play.pixelOf({play.get("PicturePuzzle").x() + upright.x(), upright.y()}));
    play.slide(0, 100);
    play.release();
    play.wait(2);
    EXPECT_NEAR(front.y() - frontAtRest, 100 * 0.3, 1e-6);
    EXPECT_NEAR(upright.y() - gripAtRest, 100, 1e-6) << "the grip stays under the hand";
}

TEST(Level6, ForgivesAnImpatientPlayer) {
    Player play(6);
    takeScissorsAndBox3(play);

    // Wrong items and presses out of turn lose nothing.
    for (const auto& [closeup, part] :
         {std::pair{1, "mini_box2_btn"}, {3, "plant_btn"}, {5, "mirror_btn"}, {6, "water_btn"}}) {
        play.open(closeup);
        play.use("Room6Scissors", part);
        play.back();
    }
    EXPECT_THAT(play.status().items, ElementsAre("Room6Scissors", "Room6Box3"));
    takeBox2(play);

    // Water comes first this time, and a box is open when the cloud rises.
    takeCan(play);
    fillCan(play);
    lowerRemote(play);
    // Water alone does nothing lasting to see, and a second tap on the plant does no harm. The
    // plant becomes active once the lamps are aimed as well, so either order works.
    play.use("Room6WaterC2", "plant_btn");
    play.tap("plant_btn");
    play.wait(2);
    EXPECT_FALSE(play.shown("Room6.plant_active") || play.shown("lamp1_end_position"));
    aimLamps(play);
    play.item("Room6Box2");
    play.wait(1);
    play.backToScene();
    // The scene does not let the player into another view while the cloud is rising. The seven
    // seconds under the options see it through.
    EXPECT_FALSE(play.reachable("closeup_btn_5"));
    play.lookAtOptions(7);
    EXPECT_TRUE(play.shown("lamp1_end_position"));

    takeBox1(play);
    for (int box = 1; box <= 3; ++box) solveBox(play, box);
    unlockDoor(play);
    play.back();
    play.tap("door_btn");
    play.lookAtOptions(1);
    play.tap("door_btn");
    play.expectCompleted(6, 0);
}

}  // namespace
}  // namespace test
