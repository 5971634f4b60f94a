/*
 * Checks the game's sound through a recording audio device: what was played, how loud it is now
 * and whether it was stopped. Starting the game plays the music, so that is playback 0 and the
 * effects a test plays come after it. The tests then work the switches, pauses and restarts and
 * read the volumes back.
 */
#include "tessark/FXSounds.h"

#include <gmock/gmock.h>

#include "support/BareStage.h"
#include "tessark/Main.h"
#include "tessark/save/SaveLoadGame.h"

namespace {

using namespace tessark;

struct FXSoundsTest : testing::Test, BareStage {
    FXSoundsTest() { startGame(); }

    void startGame() {
        restart();
        stage->root().add<Main>();
        // The save is read before the sounds are set up, so switches stored in an earlier run
        // apply from the first note.
        SaveLoadGame::load();
        Model::init();
        FXSounds::init();
    }

    // The name must have been played before, as the playback found is read without a check.
    double volume(const std::string& name) const { return audio.last(name)->volume; }
};

// The steps build on each other. Music starts and resumes at 0.216, while a switch thrown outside
// a pause sets it to 0.36, even the switch for effects. What is switched on during a pause is
// heard from the resume on.
TEST_F(FXSoundsTest, EveryPlaybackObeysTheSwitchesAndKeepsItsOwnFactor) {
    FXSounds::doPlay("Train", 0, 9999, 0.05);
    FXSounds::doPlay("Train", 0, 9999, 0.5);
    const struct {
        const char* what;
        void (*act)();
        double effects, music;
    } steps[] = {
        {"start", [] {}, 1, 0.216},
        {"sound off", FXSounds::toggleSound, 0, 0.36},
        {"pause", FXSounds::onAppPause, 0, 0},
        {"resume with sound off", FXSounds::onAppResume, 0, 0.216},
        {"sound on", FXSounds::toggleSound, 1, 0.36},
        {"music off", FXSounds::toggleMusic, 1, 0},
        {"pause", FXSounds::onAppPause, 0, 0},
        {"music on while paused", FXSounds::toggleMusic, 0, 0},
        {"resume", FXSounds::onAppResume, 1, 0.216},
    };
    for (const auto& [what, act, effects, music] : steps) {
        SCOPED_TRACE(what);
        act();
        EXPECT_DOUBLE_EQ(volume("Melo"), music);
        EXPECT_DOUBLE_EQ(audio.playbacks[1].volume, 0.05 * effects);
        EXPECT_DOUBLE_EQ(audio.playbacks[2].volume, 0.5 * effects);
    }
    EXPECT_EQ(audio.last("Melo")->repeats, 10000);
    EXPECT_THAT(audio.streamed, testing::ElementsAre(testing::Pair("Melo", true), testing::Pair("Train", false)));
}

TEST_F(FXSoundsTest, SwitchesOutlastARestartAndBringInWhatPlaysSilently) {
    FXSounds::toggleSound();
    FXSounds::toggleMusic();
    startGame();
    FXSounds::doPlay("Click");
    EXPECT_EQ(volume("Click"), 0);
    EXPECT_EQ(volume("Melo"), 0);

    FXSounds::toggleMusic();
    EXPECT_DOUBLE_EQ(volume("Melo"), 0.36);
    EXPECT_EQ(volume("Click"), 0);
    FXSounds::toggleSound();
    // The same playback that began at volume 0 is now heard: a muted sound is played silently, not
    // skipped.
    EXPECT_EQ(volume("Click"), 1);
}

// Stopping a name that was never played does nothing. The second stop finds no playback left to
// stop, so the older Train plays on.
TEST_F(FXSoundsTest, StopsOnlyTheLatestPlaybackOfAName) {
    FXSounds::doStop("Train");
    FXSounds::doPlay("Train", 0, 9999);
    FXSounds::doPlay("Train", 0, 9999);
    FXSounds::doStop("Train");
    FXSounds::doStop("Train");
    EXPECT_FALSE(audio.playbacks[1].stopped);
    EXPECT_TRUE(audio.playbacks[2].stopped);
}

TEST_F(FXSoundsTest, PlaysAfterADelay) {
    FXSounds::delayedPlay(0.1, "Click", 20, 1, 0.5);
    for (int i = 0; i < 5; ++i) stage->tick();
    EXPECT_FALSE(audio.last("Click"));
    // The delay of 0.1 seconds comes out as six ticks.
    stage->tick();
    EXPECT_THAT(audio.last("Click"), testing::Pointee(testing::FieldsAre("Click", 20, 1, 0.5, false)));
}

TEST_F(FXSoundsTest, ReportsASoundThatThePackageLacks) {
    std::vector<std::string> traced;
    stage->onTrace = [&](const std::string& line) { traced.push_back(line); };
    FXSounds::doPlay("Kazoo");
    // The handler refers to a local variable, and the stage outlives it.
    stage->onTrace = nullptr;
    EXPECT_THAT(traced, testing::Contains("Couldnt play Kazoo"));
    EXPECT_THAT(stage->missing(), testing::ElementsAre("sound Kazoo"));
}

}  // namespace
