/*
 * Plays the tutorial of level 1 through a Player, one step at a time. followTutorialTo reads the
 * step with shownStep, lets doLesson act on it and checks the step again; escapeFromYard uses both
 * and then plays on to the fence. The lessons rely on what earlier ones left behind, such as an
 * open closeup or an item in the inventory, so they work in the order of the steps.
 */
#include "tessark/Lessons.h"

namespace test {

using tessark::Tutorial;

namespace {

void tapAnywhere(Player& play) {
    play.tap(play.pixelOf({800, 120}));
    play.wait(0.3);
}

void takeKey(Player& play) {
    play.drag("slider_up", -200, 0);
    play.drag("slider_down", -200, 0);
    play.tap("door2_btn");
    play.tap("key");
    play.back();
}

void digUpHandle(Player& play) {
    play.tap("cage_btn");
    play.tap("CloseupRoom1_1.coin1");
    play.back();
    play.open(4);
    play.tap("container_closeup_btn");
    play.tap("container_closeup.coin2");
    for (int sweep = 0; sweep < 3; ++sweep) play.use("room1Broom", "ground_btn");
    play.tap("ground_btn");
}

}  // namespace

int shownStep() {
    const Tutorial& tutorial = *Tutorial::_instance;
    return tutorial.mode == Tutorial::Mode::tutorial ? tutorial.tutorialState : -1;
}

void doLesson(Player& play, Tutorial::Step step) {
    switch (step) {
        case Tutorial::starting: return play.wait(0.7);
        case Tutorial::lookAtPipe: return play.open(2);
        case Tutorial::takePipe: return play.tap("CloseupRoom1_2.pipe");
        case Tutorial::goBack: return play.back();
        // Picks up coin3 on the way; coin1 and coin2 follow in digUpHandle during unlockCage. A
        // run that joins after these steps ends with fewer coins.
        case Tutorial::explore:
            tapAnywhere(play);
            play.open(2);
            play.tap("coin3");
            play.back();
            return play.open(3);
        case Tutorial::lowerLatch: return play.drag("slider_down", 200, 0);
        case Tutorial::upperLatch: return play.drag("slider_up", 200, 0);
        case Tutorial::leftDoor: return play.tap("door1_btn");
        case Tutorial::finishWindow:
            tapAnywhere(play);
            takeKey(play);
            return play.open(1);
        case Tutorial::selectKey: return play.item("room1Key");
        case Tutorial::unlockCage:
            play.tap("cage_btn");
            play.wait(0.3);
            return digUpHandle(play);
        case Tutorial::selectPart: return play.item("room1Handle");
        case Tutorial::joinParts: return play.item("room1PipeNoLever");
        default: return tapAnywhere(play);
    }
}

void followTutorialTo(Player& play, Tutorial::Step step) {
    // Does nothing if the step is already reached or passed. From -1, the first lesson has to
    // bring up step 0.
    for (int at = shownStep(); at < step; ++at) {
        doLesson(play, static_cast<Tutorial::Step>(at));
        // A lesson must move the tutorial by exactly one: after step 3, both a 3 and a 5 end here.
        if (shownStep() != at + 1) throw playtest::Error("the tutorial is stuck at step " + std::to_string(at));
    }
}

void escapeFromYard(Player& play) {
    followTutorialTo(play, Tutorial::farewell);
    // followTutorialTo stops as soon as farewell shows, so that last lesson still has to be done.
    doLesson(play, Tutorial::farewell);
    play.tap("container_btn");
    play.use("room1Pipe", "container_btn");
    play.tap("container_btn");
    play.wait(0.3);
    play.tap("collect_btn");
    play.back();
    play.use("room1Bowcutters", "fence_btn");
    play.tap("fence_btn");
}

}  // namespace test
