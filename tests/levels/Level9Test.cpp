/*
 * Plays level 9 through a scripted Player, from the trunk lock over three buried boxes to the key
 * of the exit. winKey strings the smaller helpers together: the detector must be charged before a
 * box can be found, a box found before it is dug up, and all three disks taken before the chest
 * opens. insertKey then fits the key that winKey has won. The other tests stop at single puzzles
 * to try blocked moves, closing in turn and haste.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

void openTrunkLock(Player& play) {
    play.open(1);
    play.tap("hatch_btn");
    play.look("hatch");
    play.turn("handle", 280);
    play.wait(0.8);
    play.look("hull-open");
    play.tap("hatch_btn");
    play.tap("board_btn");
    play.tap("board_btn");
    play.tap("trunk_btn");
}

void setKeySlider(Player& play, double x) {
    // A drag is relative, so the present place is subtracted to reach x itself: from 420 to 720
    // the slider is dragged by 300.
    play.drag("slider1", x - play.get("slider1").x(), 0);
}

double pushBolt(Player& play, double way) {
    play.drag("drag_btn", way, 0);
    // The bolt slips back to its last resting place when a push falls short or is blocked, so its
    // place is read only after it has settled.
    play.wait(0.15);
    return play.get("slider2").x();
}

void chargeDetector(Player& play) {
    openTrunkLock(play);
    // Each place of the key slider opens one obstacle for the bolt. They lie one behind the other,
    // so the places must be set in this order with a push after each.
    for (const double x : {620, 420, 720, 540}) {
        setKeySlider(play, x);
        pushBolt(play, -170);
    }
    play.wait(0.7);
    play.look("trunk-open");
    play.tap("trunk_btn");
    play.backToScene();
    play.open(2);
    play.tap("beacon_btn");
    play.wait(0.3);
    play.look("beacon-open");
    play.tap("beacon_btn");
    play.back();
    // The charged detector that findBox uses exists only after the two parts are combined.
    play.combine("Room9Detector", "Room9Battery");
}

void findBox(Player& play, Point way) {
    // The detector is used up only with the last search, so it can be selected again for each box.
    play.use("Room9DetectorCharged", "detector_btn");
    play.drag("sand", way.x, way.y);
    play.wait(1.5);
    play.look("found");
    play.back();
}

void digUp(Player& play, const std::string& button) {
    play.look("marked");
    play.use("Room9Shovel", button);
    play.wait(0.3);
    play.look("dug");
    play.tap(button);
}

void openBox(Player& play, const std::string& box) {
    play.item(box);
    play.turn("cover_btn", -90, "c1");
    play.wait(0.6);
    play.look("box-open");
    play.tap("cover_btn");
    play.back();
}

void setDisks(Player& play) {
    // Three presses for the first disk, two for the second and four for the third, with a wait so
    // that each turn ends before the next press.
    for (const char* button : {"b1", "b1", "b1", "b2", "b2", "b3", "b3", "b3", "b3"}) {
        play.tap(button);
        play.wait(0.25);
    }
}

void pullLever(Player& play, double degrees) {
    play.turn("handle1", degrees);
    play.wait(0.3);
}

void winKey(Player& play) {
    play.item("Room9Map");
    play.back();
    chargeDetector(play);

    play.open(4);
    for (const char* button : {"shovel_btn", "shovel_btn", "rock_btn", "rock_btn"}) play.tap(button);
    // The numbers of marks and boxes do not match: x3 gives Box3 in closeup 4, x1 gives Box2 in
    // closeup 3, and x2 gives Box1 in closeup 5.
    findBox(play, {-183, -392});
    digUp(play, "x3_button");
    openBox(play, "Room9Box3");
    play.back();

    play.open(3);
    play.tap("rock_btn");
    play.tap("rock_btn");
    findBox(play, {117, 211});
    digUp(play, "x1_button");
    play.back();
    openBox(play, "Room9Box2");

    play.open(5);
    findBox(play, {-180, 269});
    digUp(play, "x2_button");
    openBox(play, "Room9Box1");
    // With the third box dug up and opened, the shovel, the detector and the boxes must be gone,
    // and only the map and the disks remain.
    EXPECT_THAT(play.status().items, testing::UnorderedElementsAre("Room9Map", "Room9SO1", "Room9SO2", "Room9SO3"));

    play.tap("chest_btn");
    for (const char* disk : {"Room9SO1", "Room9SO2", "Room9SO3"}) play.use(disk, "install_btn");
    play.look("disks-placed");
    setDisks(play);
    pullLever(play, 30);
    play.look("disks-in");
    play.wait(0.8);
    play.look("chest-open");
    play.tap("chest_btn");
    play.back();
}

void insertKey(Player& play) {
    play.tap("Room9.exit_btn");
    play.tap("door_btn");
    play.use("Room9Key", "keyhole_btn");
    play.look("key-in");
}

const Walkthrough walkthrough(9, [](Player& play) {
    winKey(play);
    insertKey(play);
    play.tap("keyhole_btn");
    play.wait(0.3);
    play.look("door-open");
    play.tap("door_btn");
});

TEST(Level9, BoltPassesOnlyOpenObstacles) {
    Player play(9);
    openTrunkLock(play);
    EXPECT_EQ(pushBolt(play, -170), 880) << "none is open at the start";
    const struct {
        double keySlider, push, bolt;
    } moves[] = {{420, -170, 880}, {620, -70, 880}, {620, -400, 725}, {320, 170, 725}, {620, 170, 880}};
    for (const auto& [keySlider, push, bolt] : moves) {
        setKeySlider(play, keySlider);
        EXPECT_EQ(pushBolt(play, push), bolt) << keySlider << ", " << push;
    }
}

TEST(Level9, ChestStaysShutWithoutItsDisks) {
    Player play(9);
    play.open(5);
    play.tap("chest_btn");
    setDisks(play);
    pullLever(play, 30);
    play.wait(1);
    // The lever moves the pins even with no disks in place, but the chest must stay shut, and
    // pulling the lever back returns the pin to 839.
    EXPECT_EQ(play.get("p1").x(), 593);
    EXPECT_EQ(play.view(), "ChestUnlockPuzzle");
    pullLever(play, -35);
    EXPECT_EQ(play.get("p1").x(), 839);
}

TEST(Level9, PopUpsAndSearchesCloseInOrder) {
    Player play(9);
    chargeDetector(play);
    play.open(3);
    play.use("Room9DetectorCharged", "detector_btn");
    play.sounds();
    play.wait(2);
    EXPECT_THAT(play.sounds(), IsEmpty()) << "red and silent";
    // In this closeup the box lies at 117, 211, so this drag covers about half the way, near
    // enough for the detector to be heard.
    play.drag("sand", 60, 100);
    play.wait(2);
    EXPECT_THAT(play.sounds(), Contains("BeepSnd"));

    // Looking at the map selects another item, which ends the search. Going back therefore leads
    // to the closeup itself, with nothing selected.
    play.item("Room9Map");
    EXPECT_EQ(play.view(), "CloseupRoom9_9");
    play.back();
    EXPECT_EQ(play.view(), "CloseupRoom9_3") << "another selection has ended the search";
    EXPECT_EQ(play.status().selected, "na");
    play.back();

    play.tap("Room9.exit_btn");
    play.back();
    EXPECT_EQ(play.view(), "Room9");
    play.open(4);
    play.tap("CloseupRoom9_4.exit_btn");
    play.back();
    EXPECT_EQ(play.view(), "CloseupRoom9_4");
}

TEST(Level9, KeyStillTurnsForAnImpatientPlayer) {
    Player play(9);
    winKey(play);
    insertKey(play);
    play.backToScene();
    play.tap("Room9.exit_btn");
    play.tap("door_btn");
    play.tap("keyhole_btn");
    play.tap("keyhole_btn");
    // Leaves while the key is still turning and lets the time pass in the options, so the door has
    // to be open on return.
    play.back();
    play.lookAtOptions(1);
    play.tap("door_btn");
    play.expectCompleted(9);
}

}  // namespace
}  // namespace test
