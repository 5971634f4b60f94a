/*
 * Plays level 14: tools from a ring box, a photo under the magnifier, two lamp locks, and a
 * machine that mixes the acid for the exit door. reachMachine runs everything up to the filled
 * machine and finishFromMachine the rest, so tests can break in between them. Items have limited
 * room, which makes the order of taking and using them matter, and the greedy test plays on that.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

// Both lamp locks use the same button names, so the closeup that is open decides which one is
// pressed.
void pressLamps(Player& play, std::initializer_list<int> lamps) {
    for (int lamp : lamps) play.tap("Room14UnlockPuzzle.b" + std::to_string(lamp));
}

void takeTools(Player& play) {
    play.open(2);
    play.tap("coin1_btn");
    play.tap("letters_btn");
    play.back();
    play.tap("box_btn");
    for (const char* button : {"b1", "b1", "b2", "b2", "b1"}) {
        // The rings ignore a press while they move, so the wait comes before each one.
        play.wait(0.9);
        play.tap(std::string("MechPuzzle.") + button);
    }
    play.wait(0.4);
    play.look("star");
    play.wait(0.6);
    play.look("box-open");
    play.tap("box_btn");
    play.tap("box_btn");
    play.back();
}

void studyPhoto(Player& play) {
    play.open(3);
    play.use("Room14Wrench", "magnifier_btn");
    play.back();
    play.open(5);
    play.use("Room14Tweezers", "photo_btn");
    play.back();
    play.open(4);
    play.tap("desk_btn");
    play.use("Room14Photo", "magnifier_btn");
    play.use("Room14Magnifier", "magnifier_btn");
    play.look("photo-laid");
    play.drag("l1", 235, 0);
    play.drag("l2", 0, 130);
    play.look("photo-magnified");
    play.backToScene();
}

void enterLab(Player& play) {
    play.open(1);
    play.tap("lab_btn");
    pressLamps(play, {3, 4, 8, 9, 10, 14});
    play.wait(0.6);
    play.look("lab-open");
    play.tap("lab_btn");
}

void emptyLab(Player& play) {
    for (const char* part : {"injector_btn", "bottles_btn", "cup_btn", "machine_btn", "coin3_btn", "coin3_btn"}) {
        play.tap(std::string("LabCloseup.") + part);
    }
}

// Needs the empty injector from the lab. Ends in the cactus view with the injector in its holder,
// where drawSap takes over.
void placeInjector(Player& play) {
    play.open(4);
    play.tap("terrarium_btn");
    pressLamps(play, {2, 6, 7, 8, 9, 12, 13, 14});
    play.wait(0.6);
    play.look("terrarium-open");
    play.tap("terrarium_btn");
    play.tap("coin2_btn");
    play.tap("coin2_btn");
    play.use("Room14InjectorEmpty", "cactus_btn");
}

void drawSap(Player& play) {
    play.drag("holder.injector", 130, 0);
    play.wait(0.8);
}

void returnToLab(Player& play) {
    play.backToScene();
    play.open(1);
    play.tap("lab_btn");
}

void loadMachine(Player& play) {
    // The sap must be in the bottle before the machine will get it: injector and empty bottle
    // combine into Room14BottleFull, used below.
    play.combine("Room14InjectorFull", "Room14BottleEmpty");
    returnToLab(play);
    play.use("Room14Bottles", "machine_btn");
    play.tap("machine_btn");
    play.use("Room14CupEmpty", "machine_btn");
    play.use("Room14BottleFull", "machine_btn");
    play.tap("MixingPuzzle.b1");
    play.wait(1.6);
    play.look("filled");
}

void setSlider(Player& play, const std::string& slider, double x) {
    play.grab(slider);
    const stage::Node& part = play.get(slider);
    // Follows the slider itself and not the pointer, stopping within 2 units of the goal. A slider
    // that meets its limit never gets there, so 200 moves end the drag; the test of the stops
    // relies on this.
    for (int move = 0; move < 200 && std::abs(x - part.x()) > 2; ++move) {
        play.move(play.pointer() + Point{x > part.x() ? 1.0 : -1.0, 0});  // at 4:3, less than a unit
    }
    play.release();
    play.wait(0.3);
}

void mixAcid(Player& play) {
    setSlider(play, "slider1", 522);
    setSlider(play, "slider2", 594);
    setSlider(play, "slider3", 612);
    play.tap("MixingPuzzle.b2");
    play.wait(2);
    play.look("pouring");
    play.wait(3.2);
    play.tap("machine_btn");
    play.back();
    play.look("mixed");
    // The second back leaves the lab for closeup 1, which has the exit button that pourAcid taps
    // first.
    play.back();
}

void pourAcid(Player& play) {
    play.tap("exit_btn");
    play.use("Room14CupFull", "door_btn");
}

void finishFromMachine(Player& play) {
    mixAcid(play);
    pourAcid(play);
    play.wait(0.3);
    play.look("acid");
    play.wait(1.6);
    play.back();
    play.look("all-open");
    play.open(1);
    play.tap("exit_btn");
}

void reachMachine(Player& play) {
    takeTools(play);
    studyPhoto(play);
    enterLab(play);
    play.tap("hint_btn");
    play.back();
    emptyLab(play);
    play.backToScene();
    placeInjector(play);
    drawSap(play);
    loadMachine(play);
}

const Walkthrough walkthrough(14, [](Player& play) {
    reachMachine(play);
    finishFromMachine(play);
});

TEST(Level14, GreedyPlayerLosesNothing) {
    Player play(14);
    takeTools(play);
    enterLab(play);
    emptyLab(play);
    EXPECT_THAT(play.sounds(), Contains("Deny"));
    // The wrench and tweezers are still held, so there is no room for the bottle and it stays in
    // the machine.
    EXPECT_FALSE(play.holds("Room14BottleEmpty"));
    EXPECT_TRUE(play.shown("acid_tube_empty"));

    // The slot that the empty injector leaves is filled before the full one comes back.
    play.backToScene();
    placeInjector(play);
    returnToLab(play);
    play.tap("machine_btn");
    play.backToScene();
    play.open(4);
    play.tap("terrarium_btn");
    play.tap("cactus_btn");
    play.sounds();
    drawSap(play);
    // The sap is drawn, but the full injector finds no room and waits in its holder.
    EXPECT_THAT(play.sounds(), ElementsAre("Squish", "Deny"));

    play.backToScene();
    // Puts the wrench and tweezers to use, which makes room for the injector taken below.
    studyPhoto(play);
    play.open(4);
    play.tap("terrarium_btn");
    play.tap("cactus_btn");
    play.tap("holder.injector");
    play.wait(0.2);
    loadMachine(play);
    finishFromMachine(play);
    play.expectCompleted(14);
}

TEST(Level14, LampLockWantsExactlyItsPatternAndKeepsItsLamps) {
    Player play(14);
    play.open(1);
    play.tap("lab_btn");
    pressLamps(play, {1, 3, 4, 8, 9, 10, 14});
    play.wait(0.6);
    play.backToScene();
    EXPECT_TRUE(play.shown("door_left_closed"));

    play.open(1);
    play.tap("lab_btn");
    // The lamps were kept, so pressing 1 puts out the one too many and leaves 3, 4, 8, 9, 10 and
    // 14, the pattern of enterLab.
    pressLamps(play, {1, 2});  // the second press comes too late to matter
    play.backToScene();
    play.wait(0.6);
    EXPECT_FALSE(play.shown("door_left_closed") || play.shown("Room14.cover"));
}

TEST(Level14, RingsTakeNoPressWhileTheyMove) {
    Player play(14);
    play.open(2);
    play.tap("box_btn");
    for (const char* button : {"MechPuzzle.b2", "MechPuzzle.b1"}) {
        // Only the first of the three presses counts, so the rings end as after b2 and then b1,
        // each pressed once.
        for (const char* press : {button, "MechPuzzle.b1", "MechPuzzle.b2"}) play.tap(press);
        play.lookAtOptions(1);
    }
    std::vector<double> angles;
    for (const char* ring : {"r1", "r2", "r3", "r4", "r5", "r6"}) angles.push_back(play.get(ring).rotation());
    EXPECT_THAT(angles, ElementsAre(60, -120, 180, 0, 60, -120));
}

TEST(Level14, MachineAndDoorForgiveAnImpatientPlayer) {
    Player play(14);
    reachMachine(play);
    play.sounds();
    play.tap("MixingPuzzle.b2");
    EXPECT_THAT(play.sounds(), ElementsAre("Deny"));

    const struct {
        const char* slider;
        double sentTo, stopsAt;
    } moves[] = {{"slider1", 700, 576}, {"slider3", 700, 666}, {"slider2", 400, 585}, {"slider1", 400, 495}};
    for (const auto& [slider, sentTo, stopsAt] : moves) {
        setSlider(play, slider, sentTo);
        EXPECT_EQ(play.get(slider).x(), stopsAt) << slider;
    }

    mixAcid(play);
    pourAcid(play);
    // A needless tap and a quick exit while the acid works must not stop the door from opening.
    play.tap("door_btn");
    play.backToScene();
    play.lookAtOptions(1.6);
    EXPECT_TRUE(play.shown("tower_door_open"));
    play.open(1);
    play.tap("exit_btn");
    play.expectCompleted(14);
}

}  // namespace
}  // namespace test
