/*
 * Plays the levels in order from an empty save folder, checking number and coins at each, then
 * starts a second player on that folder to see what was saved.
 */
#include "support/Walkthrough.h"
#include "tessark/Model.h"

namespace test {
namespace {

TEST(WholeGame, IsPlayedFromANewSaveToTheEndScreenWithEveryCoin) {
    const playtest::TemporaryFolder saves;
    {
        Player play({.screen = SCREEN_2_1, .saveFolder = saves.path(), .start = Options::Start::loader});
        play.wait(2.5);
        play.tap("MainMenu.playBtn");
        for (int level = 1; level <= tessark::Model::NUMBER_OF_LEVELS; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            play.tap("LevelSelect.playBtn");
            ASSERT_EQ(play.status().level, level);
            Walkthrough::of(level)(play);
            play.expectCompleted(level, tessark::Model::coinsIn(level));
        }
        play.tap("EndScreen.backBtn");
        EXPECT_EQ(play.status().screen, "MainMenu");
    }

    // The first player ended with its block, so the total here can come just from the save folder.
    Player restarted({.saveFolder = saves.path()});
    restarted.tap("MainMenu.playBtn");
    EXPECT_EQ(restarted.text("coinCount.tb"), "42/42");
}

}  // namespace
}  // namespace test
