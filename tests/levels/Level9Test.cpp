#include "support/Walkthrough.h"

namespace test {
namespace {

void tapTwice(Player& play, const std::string& path) {
    play.tap(path);
    play.wait(0.4);
    play.tap(path);
    play.wait(1);
}

void takeDetector(Player& play) {
    play.open(1);
    play.tap("hatch_btn");
    play.grabRim("ship_hatch.handle");
    for (int i = 0; i < 100 && play.get("ship_hatch.handle").rotation() !=
                                   std::clamp(play.get("ship_hatch.handle").rotation(), -20., 0.);
         ++i) {
        play.circle("ship_hatch.handle", 8);
    }
    play.release();
    play.wait(1);
    play.tap("hatch_btn");
    tapTwice(play, "board_btn");
    play.tap("trunk_btn");
    for (int way : {300, -170, 270, -180}) {
        play.drag("slider1", way, 0);
        play.drag("drag_btn", -155, 0);
        play.wait(0.2);
    }
    play.wait(1);
    play.tap("trunk_btn");
    play.backToScene();
    play.open(2);
    tapTwice(play, "beacon_btn");
    play.back();
    play.combine("Room9Detector", "Room9Battery");
}

void digUp(Player& play, Point way, const std::string& mark, const std::string& box) {
    play.use("Room9DetectorCharged", "detector_btn");
    play.down(play.pixelOf({600, 600}));
    play.slide(way.x / 2, way.y / 2);
    play.release();
    play.down(play.pixelOf({600, 500}));
    play.slide(way.x / 2, way.y / 2);
    play.release();
    play.wait(1.5);
    play.back();
    play.use("Room9Shovel", mark);
    play.wait(0.5);
    play.look("dug");
    play.tap(mark);
    play.item(box);
    play.grabRim("cover_btn", "c1");
    for (int i = 0; i < 200 && std::abs(play.get("c1").rotation()) > 3; ++i) play.circle("c1", -2);
    play.release();
    play.wait(0.7);
    play.look("box-open");
    play.tap("cover_btn");
    play.backToScene();
}

void pullLever(Player& play, double degrees) {
    play.turn("handle1", degrees);
    play.wait(1.2);
}

void walk(Player& play) {
    play.item("Room9Map");
    play.look("map");
    play.back();
    takeDetector(play);
    play.open(4);
    tapTwice(play, "shovel_btn");
    tapTwice(play, "rock_btn");
    digUp(play, {-183, -392}, "x3_button", "Room9Box3");
    play.open(3);
    tapTwice(play, "rock_btn");
    digUp(play, {117, 211}, "x1_button", "Room9Box2");
    play.open(5);
    digUp(play, {-180, 269}, "x2_button", "Room9Box1");
    play.open(5);
    play.tap("chest_btn");
    for (const char* disk : {"Room9SO1", "Room9SO2", "Room9SO3"}) play.use(disk, "install_btn");
    play.look("disks");
    for (const char* button : {"b1", "b1", "b1", "b2", "b2", "b3", "b3", "b3", "b3"}) {
        play.tap(button);
        play.wait(0.3);
    }
    pullLever(play, 35);
    play.tap("chest_btn");
    play.back();
    play.tap("Room9.exit_btn");
    play.tap("door_btn");
    play.use("Room9Key", "keyhole_btn");
    // The key can still be turned after stepping back from the lock.
    play.back();
    play.tap("door_btn");
    play.tap("keyhole_btn");
    play.wait(0.4);
    play.tap("door_btn");
}

const Walkthrough walkthrough(9, walk);

TEST(Level9, TheChestStaysShutWithoutItsDisks) {
    Player play(9);
    play.open(5);
    play.tap("chest_btn");
    for (const char* button : {"b1", "b1", "b1", "b2", "b2", "b3", "b3", "b3", "b3"}) {
        play.tap(button);
        play.wait(0.3);
    }
    pullLever(play, 35);
    EXPECT_EQ(play.get("ChestUnlockPuzzle.c1").x(), 593);
    EXPECT_FALSE(play.shown("chest_open"));
}

}  // namespace
}  // namespace test
