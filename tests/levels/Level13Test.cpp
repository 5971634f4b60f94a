/*
 * Plays level 13 from the drawer key to the pin lock on the exit, and checks that the scene
 * mirrors what was done in its closeups. The helpers form a chain of items: the key opens the
 * balcony, the tool and screwdriver free the magnet at the fountain, the magnet opens the safe,
 * and the crank from it drives the lock's pins. reachPinLock runs that chain for tests that care
 * only about the lock. Waits matter throughout, as parts still in motion refuse a press or an
 * item.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

void takeKey(Player& play) {
    play.open(3);
    play.tap("drawerBtn");
    play.look("drawer-open");
    play.tap("drawerBtn");
    play.tap("coin1Btn");
    play.back();
}

void visitBalcony(Player& play) {
    play.open(6);
    play.use("Room13Key", "doorBtn");
    play.look("key-in");
    play.wait(0.8);
    play.look("balcony-open");
    play.tap("doorBtn");
    play.tap("coin2Btn");
    play.tap("hintBtn");
    play.back();
    play.tap("tableBtn");
    play.tap("toolBtn");
    play.backToScene();
}

void takeScrewdriver(Player& play) {
    play.open(2);
    play.tap("screwdriverBtn");
    play.back();
}

// Fits the tool to one disk after another and turns it, b1 the opposite way to the rest. The tap
// on the tool takes it back, since the next disk needs the same item.
void openFountain(Player& play) {
    play.open(1);
    for (const std::string disk : {"b3", "b1", "b4", "b2"}) {
        play.use("Room13Tool1", disk);
        if (disk == "b3") play.look("tool-on-disk");
        play.turn("tool", disk == "b1" ? -200 : 200);
        play.wait(0.2);
        play.tap("tool");
    }
    play.tap("cover");
    play.look("cover-off");
}

// The caller must have tapped the rotator first; the opening wait lets the arm come to rest, as
// the screwdriver is refused while it slows. Ends back in the scene.
void takeMagnet(Player& play) {
    play.wait(1.5);
    play.use("Room13Screwdriver", "rotator");
    play.wait(0.3);
    play.look("screw-out");
    play.tap("rotator");
    play.back();
}

// Waits after each press because one wheel rolls at a time and a press during a roll is lost.
void roll(Player& play, int wheel, int presses) {
    while (presses-- > 0) {
        play.tap("b" + std::to_string(wheel));
        play.wait(0.2);
    }
}

void enterCode(Player& play) {
    play.open(5);
    play.tap("tableBtn");
    // The digits are counts of presses from where the wheels stand, so the code comes out right
    // only if they start at their first frame.
    for (int wheel = 1; int digit : {9, 7, 4, 8}) roll(play, wheel++, digit);
}

void dragMagnetTo(Player& play, Point place) {
    const Point from = play.get("magnet").position();
    play.grab("magnet");
    play.slide(place.x - from.x, place.y - from.y);
    play.wait(0.1);
    play.release();
}

// Expects closeup 5 with the code already entered. The first tap on the table leads to the magnet,
// the one after the wait takes the crank that fitCrank needs, and the checks then compare the
// scene.
void emptySafe(Player& play) {
    play.wait(0.8);
    play.look("second-door");
    play.tap("tableBtn");
    play.use("Room13Magnet", "magnetBtn");
    play.wait(1.6);
    play.look("magnet-placed");
    dragMagnetTo(play, {590, 420});
    play.look("magnet-in-sights");
    play.wait(1.1);
    play.look("safe-open");
    play.tap("tableBtn");
    EXPECT_FALSE(play.shown("CloseupRoom13_5.sparkle1")) << "the empty tray's corner glints no more";
    play.back();
    for (const char* gone : {"tableSafe", "tableCrank"}) {
        EXPECT_FALSE(play.shown(std::string("Room13.") + gone)) << "the scene's safe is open and empty too";
    }
    for (const char* open : {"tableTopOpen", "tableSafeOpen"}) {
        EXPECT_TRUE(play.shown(std::string("Room13.") + open)) << "the scene's safe doors stand open";
    }
}

void fitCrank(Player& play) {
    play.open(2);
    play.tap("lockBtn");
    play.use("Room13Tool2", "toolBtn");
    play.look("crank-fitted");
}

/// Chooses a pin and cranks it as far as the middle of a slot.
void drive(Player& play, int pin, int slot) {
    play.tap("b" + std::to_string(pin));
    // A pin moves 0.2 units for each degree of the crank. Slot 12 has its middle at 537 + 36.5 *
    // 12 = 975, so a pin at 520 has 455 units to go and needs 455 / 0.2 = 2275 degrees.
    play.turn("rotator", (537 + 36.5 * slot - play.get("p" + std::to_string(pin)).x()) / 0.2);
    play.wait(0.25);
}

// The pins go in order of their number, each to its own slot; another order or slot makes the lock
// spring back.
void pickLock(Player& play) {
    drive(play, 1, 4);
    drive(play, 2, 7);
    drive(play, 3, 9);
    play.look("nine-slots");
    drive(play, 4, 12);
}

const Walkthrough walkthrough(13, [](Player& play) {
    takeKey(play);
    visitBalcony(play);
    takeScrewdriver(play);
    openFountain(play);
    play.tap("rotator");
    takeMagnet(play);

    play.open(4);
    play.tap("coin3Btn");
    play.tap("pictureBtn");
    play.look("picture-off");
    play.tap("pictureBtn");
    play.drag("s1", 300, 0);
    play.drag("s3", -300, 0);
    play.drag("s4", 0, -300);
    play.wait(0.4);
    play.look("cards-in");
    play.backToScene();

    enterCode(play);
    emptySafe(play);
    fitCrank(play);
    pickLock(play);
    play.wait(1.3);
    play.look("exit-open");
    play.tap("lockBtn");
});

// Leaves out the picture and its cards, which the walkthrough solves but the code does not depend
// on.
void reachPinLock(Player& play) {
    takeKey(play);
    visitBalcony(play);
    takeScrewdriver(play);
    openFountain(play);
    play.tap("rotator");
    takeMagnet(play);
    enterCode(play);
    emptySafe(play);
    fitCrank(play);
}

TEST(Level13, ASliderSnapsToTheSideThatItsCardIsOn) {
    Player play(13);
    play.open(4);
    play.tap("pictureBtn");
    play.tap("pictureBtn");
    // The rows share one player, so the second starts where the first left s1, at x 401. A drag of
    // 205 takes it to 606, past the middle of 401 and 795 at 598, and it snaps on to 795. The 190
    // of the first row is too short for that.
    const struct {
        std::string slider, line;
        Point way, end, place;
    } drags[] = {{"s1", "l3", {190, 0}, {401, 80}, {72, 377}},
                 {"s1", "l4", {205, 0}, {795, 80}, {592, 377}},
                 {"s2", "l1", {0, -205}, {883, 180}, {592, -143}},
                 {"s3", "l5", {-190, 0}, {795, 672}, {1112, 377}},
                 {"s4", "l7", {0, -205}, {307, 180}, {592, 377}}};
    for (const auto& [slider, line, way, end, place] : drags) {
        play.drag(slider, way.x, way.y);
        play.wait(0.4);
        EXPECT_EQ(play.get(slider).position(), end) << slider;
        EXPECT_EQ(play.get(line).position(), place) << line;
    }
}

TEST(Level13, APinOutOfTurnResetsTheLock) {
    Player play(13);
    reachPinLock(play);
    using Moves = std::vector<std::pair<int, int>>;
    // Four ways to go wrong: starting with the second pin, driving the first too far, leaving it a
    // slot short, and skipping the third. After each, the parts must be back at their resting
    // places, so the next row begins anew.
    for (const Moves& moves : {Moves{{2, 1}}, Moves{{1, 5}}, Moves{{1, 3}, {2, 4}}, Moves{{1, 4}, {2, 7}, {4, 8}}}) {
        play.sounds();
        for (const auto& [pin, slot] : moves) drive(play, pin, slot);
        play.wait(0.5);
        EXPECT_THAT(play.sounds(), Contains("PlaceMetalPart"));
        EXPECT_EQ(play.get("p4").x(), 520);
        EXPECT_EQ(play.get("u1").y(), 60);
        EXPECT_EQ(play.get("d1").y(), 665);
    }
    pickLock(play);
    EXPECT_THAT(play.sounds(), Contains("UnscrewBolt"));
    play.wait(0.6);
    for (const char* door : {"doorClosed", "Room13.doorLeft"}) {
        EXPECT_TRUE(play.get(std::string(door) + ".unlocked").visible())
            << door << " shows the crank and the parted pins";
    }
}

TEST(Level13, TheSceneShowsTheScrewdriverTheDisksAndTheArmAsTheyAreLeft) {
    Player play(13);
    EXPECT_TRUE(play.shown("screwdriver"));
    takeScrewdriver(play);
    EXPECT_FALSE(play.shown("screwdriver"));
    takeKey(play);
    visitBalcony(play);
    openFountain(play);
    play.back();
    for (int disk = 1; const double set : {75, -165, -105, -15}) {
        EXPECT_EQ(play.get("disk" + std::to_string(disk++)).rotation(), set);
    }
    play.open(1);
    play.tap("rotator");
    play.wait(1.5);
    // takeMagnet waits another 1.5, so an arm that was still turning here would fail the
    // comparison at the end.
    const double stopped = play.get("rotator").rotation();
    takeMagnet(play);
    EXPECT_FALSE(play.shown("fountainArm.magnet"));
    EXPECT_EQ(play.get("fountainArm").rotation(), stopped);
}

TEST(Level13, TheSceneTableReadsAsItsLock) {
    Player play(13);
    play.open(5);
    play.tap("tableBtn");
    roll(play, 1, 3);
    roll(play, 4, 11);
    play.backToScene();
    // Frames count from 1 and wheels have ten places: three presses give frame 4, eleven go once
    // round and give frame 2, and untouched wheels stay at 1.
    for (int wheel = 1; const int frame : {4, 1, 1, 2}) {
        EXPECT_EQ(play.frame("Room13.tableTop.nums" + std::to_string(wheel++)), frame) << "wheel " << wheel - 1;
    }
}

TEST(Level13, ForgivesAnImpatientPlayer) {
    Player play(13);
    takeScrewdriver(play);
    play.open(6);
    play.sounds();
    play.use("Room13Screwdriver", "doorBtn");
    EXPECT_THAT(play.sounds(), Contains("LockSound"));
    play.back();
    takeKey(play);
    visitBalcony(play);

    openFountain(play);
    play.use("Room13Screwdriver", "rotator");
    play.tap("rotator");
    EXPECT_TRUE(play.holds("Room13Screwdriver")) << "the arm is still slowing";
    play.back();
    play.lookAtOptions(1);
    play.open(1);
    takeMagnet(play);

    play.open(5);
    play.tap("tableBtn");
    play.tap("b1");
    play.tap("b2");
    EXPECT_EQ(play.frame("nums1"), 2);
    EXPECT_EQ(play.frame("nums2"), 1) << "one wheel rolls at a time";
    play.wait(0.2);
    // With the one press that counted before, these nine make a full round of ten, so enterCode
    // finds the wheel at its start.
    roll(play, 1, 9);
    play.backToScene();
    enterCode(play);
    // A press after the right code must not lock the table again, as emptySafe goes on from here.
    play.tap("b1");
    play.backToScene();
    play.open(5);
    emptySafe(play);

    fitCrank(play);
    pickLock(play);
    play.backToScene();
    play.lookAtOptions(1.5);
    EXPECT_FALSE(play.shown("doorLeft"));
    for (const char* open : {"doorLeftOpen", "doorRightOpen"}) EXPECT_TRUE(play.shown(open)) << open;
    play.open(2);
    play.tap("lockBtn");
    play.expectCompleted(13, 2);
}

}  // namespace
}  // namespace test
