/*
 * Follows the tutorial of level 1 and disturbs it: by taps beside the marked spot, open menus,
 * actions out of turn, random input and the walkthrough prompt. Most tests bring a fresh Player to
 * a step with followTutorialTo, interfere, and then check shownStep and whether the marked action
 * still leads on. As the lessons depend on the state of the room, going on to a later step also
 * proves that the disturbance has broken nothing on the way.
 */
#include "support/Monkey.h"
#include "tessark/Language.h"
#include "tessark/Lessons.h"
#include "tessark/Main.h"
#include "tessark/Model.h"
#include "tessark/ui/Inventory.h"

namespace test {
namespace {

using tessark::Tutorial;

TEST(Tutorial, EachStepShowsItsLineMarksItsSpotAndLocksThePlayerIn) {
    // What a step shows. A step without a spot has no marker, and there a tap anywhere or an
    // action of the player's own leads on.
    struct Expected {
        double boxY;
        std::optional<Point> spot;  ///< on a 4:3 stage
        bool canGoBack = false;
    };
    const Expected steps[] = {
        {585, {}},           {585, {}},           {440, {{223, 520}}}, {600, {{563, 375}}}, {500, {{100, 690}}, true},
        {585, {}},           {280, {{423, 575}}}, {380, {{423, 55}}},  {600, {{313, 315}}}, {585, {}},
        {615, {{933, 222}}}, {615, {{436, 390}}}, {615, {{933, 222}}}, {585, {{933, 102}}}, {585, {}},
    };

    Player play(1, {.screen = SCREEN_4_3});
    // The row's index is the step's number, so the rows must keep the order of Tutorial::Step. All
    // steps run in one game, each going on from the one before.
    for (int step = 0; step < std::ssize(steps); ++step) {
        SCOPED_TRACE(step);
        followTutorialTo(play, static_cast<Tutorial::Step>(step));
        play.wait(0.7);

        const Expected& expected = steps[step];
        EXPECT_EQ(play.text("InfoBox.box.tb"), tessark::Language::getText("Tutorial" + std::to_string(step)));
        EXPECT_EQ(play.get("InfoBox").y(), expected.boxY);
        EXPECT_GE(play.get("InfoBox.box.tb").localToStage({}).x, 0);
        EXPECT_EQ(play.shown("BackButton"), expected.canGoBack);
        ASSERT_EQ(play.shown("TutorialSelector"), expected.spot.has_value());
        // Without a marker, taps elsewhere may count, so the rest does not apply.
        if (!expected.spot) continue;

        EXPECT_EQ(play.get("TutorialSelector").localToStage({}), *expected.spot);
        EXPECT_NEAR(play.get("TutorialBlocker").alpha(), 0.6, 0.01);
        play.sounds();
        // None of these points lies on a marked spot; tapping them must neither move the tutorial
        // on nor make a sound.
        for (Point elsewhere : {Point{942, 566}, {894, 165}, {900, 400}}) play.tap(play.pixelOf(elsewhere));
        EXPECT_EQ(shownStep(), step);
        EXPECT_THAT(play.sounds(), IsEmpty());
    }

    doLesson(play, Tutorial::farewell);
    EXPECT_FALSE(play.find("InfoBox") || play.find("TutorialBlocker"));
    EXPECT_TRUE(play.reachable("BackButton"));
}

TEST(Tutorial, TheRoomIsCoveredFromTheStartAndATapInAnyCornerCounts) {
    for (Point corner : {Point{1, 1}, {250, 1}, {750, 1}, {1, 748}, {1300, 748}}) {
        Player play(1, {.screen = SCREEN_2_1});
        EXPECT_FALSE(play.reachable("closeup_btn_2"));
        // The corners are given in pixels of the screen, not in stage units. This first tap comes
        // before the line has appeared and must not bring it up early; the one after the wait
        // counts.
        play.tap(corner);
        EXPECT_FALSE(play.find("InfoBox"));
        play.wait(0.6);
        play.tap(corner);
        EXPECT_EQ(shownStep(), Tutorial::unease) << corner.x << ", " << corner.y;
    }
}

TEST(Tutorial, TheOptionsCanBeOpenedAtEveryStep) {
    Player play(1);
    for (int step = Tutorial::arrival; step <= Tutorial::farewell; ++step) {
        SCOPED_TRACE(step);
        followTutorialTo(play, static_cast<Tutorial::Step>(step));
        const bool couldGoBack = play.shown("BackButton");
        play.tap("Inventory.options");
        ASSERT_EQ(play.status().screen, "OptionsMenu");
        play.wait(1);
        play.key();
        EXPECT_EQ(shownStep(), step);
        EXPECT_EQ(play.shown("BackButton"), couldGoBack);
    }
    // The loop ended with farewell showing, so this goes straight on to that lesson and the rest
    // of the level.
    escapeFromYard(play);
    play.expectCompleted(1);
}

TEST(Tutorial, ALatchLetGoShortCanBeGrabbedAgain) {
    Player play(1);
    for (auto [step, latch] : {std::pair{Tutorial::lowerLatch, "slider_down"}, {Tutorial::upperLatch, "slider_up"}}) {
        followTutorialTo(play, step);
        // The lesson drags a latch by +200. This pulls it the other way, after which
        // followTutorialTo has to be able to grab it again and finish the step.
        play.drag(latch, -300, 0);
        EXPECT_EQ(shownStep(), step);
    }
    followTutorialTo(play, Tutorial::finishWindow);
}

TEST(Tutorial, AKeySelectedEarlyIsAskedForAgainAndThenStaysInHand) {
    Player play(1);
    followTutorialTo(play, Tutorial::finishWindow);
    // Selects the key as soon as it is held and no closeup is open. That happens inside the
    // finishWindow lesson, between leaving the window and opening the cage, before the tutorial
    // asks for the key.
    play.interlude = [&] {
        if (play.holds("room1Key") && play.status().closeup == -1) play.item("room1Key");
    };
    followTutorialTo(play, Tutorial::selectKey);
    play.interlude = {};
    // The early selection has been dropped, so that the selectKey step can ask for it.
    EXPECT_EQ(play.status().selected, "na");
    EXPECT_FALSE(play.reachable("room1PipeNoLever"));

    // The first tap selects the key; neither a second tap on it nor one on the pipe may take it
    // out of hand while the cage waits for it.
    play.item("room1Key");
    play.item("room1Key");
    play.item("room1PipeNoLever");
    EXPECT_EQ(play.status().selected, "room1Key");
    EXPECT_EQ(shownStep(), Tutorial::unlockCage);

    // The next level's inventory is not held like this one.
    play.level(1);
    tessark::Inventory::addItem("room1Broom", 0, 0, true);
    play.item("room1Broom");
    EXPECT_EQ(play.status().selected, "room1Broom");
}

TEST(Tutorial, AVisitToTheWindowOutOfTurnChangesNothing) {
    Player play(1);
    followTutorialTo(play, Tutorial::lookAtPipe);
    if (!play.reachable("closeup_btn_3")) GTEST_SKIP() << "the opening does not reach the window";
    play.open(3);
    play.tap("door1_btn");
    play.back();
    EXPECT_EQ(shownStep(), Tutorial::lookAtPipe);
    followTutorialTo(play, Tutorial::finishWindow);
}

TEST(Tutorial, WhateverIsPressedTheMarkedActionStillLeadsOn) {
    int tried = 0;
    for (int seed = 0; seed < 120; ++seed) {
        SCOPED_TRACE(seed);
        Player play(1);
        // The remainder stays below farewell, so the seeds go round all earlier steps again and
        // again, while the length of the run grows from 20 to 139.
        followTutorialTo(play, static_cast<Tutorial::Step>(seed % Tutorial::farewell));
        Monkey(play, 1, seed).run(20 + seed);
        play.wait(1);
        // Only a marked spot promises a way on. Runs without one are left out, and the count at
        // the end makes sure that enough of them were tried.
        if (!play.shown("TutorialSelector")) continue;

        ++tried;
        const auto step = static_cast<Tutorial::Step>(shownStep());
        // This lesson opens a closeup from the scene, but the random input may have ended in
        // another closeup.
        if (step == Tutorial::lookAtPipe) play.backToScene();
        if (step == Tutorial::unlockCage) {
            // Just the marked tap: the full lesson goes on to dig up the handle, which the random
            // input may already have done.
            play.tap("cage_btn");
        } else {
            doLesson(play, step);
        }
        // Any other step will do, as the random input may have done later ones already.
        EXPECT_NE(shownStep(), step);
    }
    EXPECT_GT(tried, 30);
}

class WalkthroughPrompt : public testing::Test {
protected:
    WalkthroughPrompt() { tessark::Main::showWalkthrough = true; }
    ~WalkthroughPrompt() override { tessark::Main::showWalkthrough = false; }

    // The prompt takes time to appear and to go, so both waits are needed before the next action.
    static void putOff(Player& play) {
        play.tap("Inventory.help");
        play.wait(0.7);
        play.tap("LaterButton");
        play.wait(0.3);
    }
};

TEST_F(WalkthroughPrompt, WatchOpensTheVideoAndLaterGivesTheRoomBack) {
    Player play(1);
    followTutorialTo(play, Tutorial::lookAtPipe);
    play.tap("Inventory.help");
    // A second tap on help must leave the prompt as it is.
    play.tap("Inventory.help");
    play.wait(0.7);
    EXPECT_THAT(play.text("InfoBox.box.tb"), testing::EndsWith("\n" + tessark::Language::getText("WalkthroughText2")));
    EXPECT_FALSE(play.reachable("closeup_btn_2"));

    play.tap("WatchButton");
    EXPECT_THAT(play.system.openedAddresses, ElementsAre(testing::EndsWith(std::string(tessark::Model::videoIds[0]))));
    play.tap("LaterButton");
    play.wait(0.3);
    EXPECT_FALSE(play.find("InfoBox") || play.find("WatchButton"));
    EXPECT_TRUE(play.reachable("closeup_btn_4"));
}

TEST_F(WalkthroughPrompt, ItSkipsTheLessonThatItInterruptsAndFreesThePlayer) {
    for (int step = Tutorial::starting; step <= Tutorial::farewell; ++step) {
        SCOPED_TRACE(step);
        Player play(1);
        followTutorialTo(play, static_cast<Tutorial::Step>(step));
        putOff(play);

        // The state jumps to the end of the interrupted stretch: a prompt at step 3 leaves 5, at
        // step 7 it leaves 9, and from step 9 on it leaves 20, past the last step.
        EXPECT_EQ(Tutorial::_instance->tutorialState, step <= 5 ? 5 : step <= 8 ? 9 : 20);
        EXPECT_FALSE(play.find("InfoBox") || play.find("TutorialBlocker") || play.find("TutorialSelector"));
        EXPECT_EQ(play.reachable("BackButton"), play.status().closeup != -1);
        EXPECT_TRUE(tessark::Inventory::_instance->enabled);
    }
}

TEST_F(WalkthroughPrompt, TheTutorialResumesAfterItAlsoWhenThePipeIsFoundLast) {
    Player play(1);
    putOff(play);
    // Opening the window picks the tutorial up at the latches, although the pipe has not been
    // taken.
    play.open(3);
    ASSERT_EQ(shownStep(), Tutorial::lowerLatch);
    followTutorialTo(play, Tutorial::unlockCage);
    doLesson(play, Tutorial::unlockCage);
    // With the handle dug up but no pipe there is nothing to join, so the tutorial hides. Taking
    // the pipe below brings it back at selectPart.
    EXPECT_EQ(shownStep(), -1);

    play.backToScene();
    play.open(2);
    play.tap("CloseupRoom1_2.pipe");
    ASSERT_EQ(shownStep(), Tutorial::selectPart);
    followTutorialTo(play, Tutorial::farewell);
    EXPECT_THAT(play.status().items, ElementsAre("room1Pipe"));
}

TEST_F(WalkthroughPrompt, ADoorOpenedWithoutGuidanceIsNotAskedForAgain) {
    Player play(1);
    followTutorialTo(play, Tutorial::lookAtPipe);
    if (!play.reachable("closeup_btn_3")) GTEST_SKIP() << "the opening does not reach the window";
    play.open(3);
    putOff(play);
    // The prompt has hidden the tutorial, so these are plain actions without guidance. Opening the
    // window again must not start the latch lessons over.
    for (auto step : {Tutorial::lowerLatch, Tutorial::upperLatch, Tutorial::leftDoor}) doLesson(play, step);

    play.back();
    play.open(3);
    EXPECT_EQ(shownStep(), -1);
    EXPECT_TRUE(play.reachable("BackButton"));
}

}  // namespace
}  // namespace test
