/*
 * Plays the first level to its end and tests what surrounds it: the zoom after the escape, the
 * level screen, the saved progress and the menus. Screens are compared by their names from the
 * bottom up, so a screen left behind shows as an extra name. Several tests interrupt the zoom,
 * since the level must already count by then.
 */
#include "tessark/Lessons.h"
#include "tessark/Model.h"

namespace test {
namespace {

using tessark::Model;

/// The names of the screens on the shell, bottom first.
std::vector<std::string> screens(Player& play) {
    std::vector<std::string> names;
    for (const stage::Node* screen : play.get("Main").children()) names.push_back(screen->name());
    return names;
}

TEST(Game, ANewPlayerFinishesTheFirstLevelAndFindsTheProgressAfterARestart) {
    const playtest::TemporaryFolder saves;
    {
        Player play({.saveFolder = saves.path()});
        play.tap("MainMenu.playBtn");
        play.wait(1);
        EXPECT_EQ(play.text("coinCount.tb"), "0/42");
        play.tap("LevelSelect.playBtn");
        escapeFromYard(play);

        play.tap("Inventory.options");  // asleep during the zoom
        play.wait(1.6);
        EXPECT_EQ(play.status().screen, "Game");
        EXPECT_NEAR(play.get("Room1").scaleX(), 1.6667, 0.001);
        EXPECT_EQ(play.text("coinCounter"), "3");

        // The zoom is over 1.9 seconds after the escape. The pointer still shows the finished
        // level then and moves on to the next a little later.
        play.wait(0.3);
        EXPECT_THAT(screens(play), ElementsAre("LevelSelect"));
        EXPECT_EQ(play.text("inPointer.tb"), "01");
        play.wait(5);
        EXPECT_EQ(play.text("inPointer.tb"), "02");
        EXPECT_EQ(play.text("coinCount.tb"), "3/42");
    }
    Player play({.saveFolder = saves.path()});
    play.tap("MainMenu.playBtn");
    play.wait(1);
    EXPECT_EQ(play.text("coinCount.tb"), "3/42");
}

TEST(Game, ReplayingAnEarlierLevelDoesNotScrollOn) {
    Player play(1);
    // Both levels now count as finished without coins, so the replay brings three coins but opens
    // nothing new.
    Model::levelState[0] = Model::levelState[1] = 0;
    escapeFromYard(play);
    play.wait(1.9);
    const std::string shownFirst = play.text("inPointer.tb");
    play.wait(5);
    EXPECT_EQ(play.text("inPointer.tb"), shownFirst);
    EXPECT_EQ(play.text("coinCount.tb"), "3/42");
}

TEST(Game, ClosingTheWindowDuringTheZoomKeepsTheLevel) {
    const playtest::TemporaryFolder saves;
    {
        Player play(1, {.saveFolder = saves.path()});
        escapeFromYard(play);
    }
    const Player restarted({.saveFolder = saves.path()});
    EXPECT_EQ(Model::levelState[0], 3);
}

TEST(Game, ALevelStartedDuringTheZoomPlaysOnUndisturbed) {
    Player play(1);
    escapeFromYard(play);
    play.key();
    play.tap("chaptersBtn");
    EXPECT_EQ(play.text("coinCount.tb"), "3/42");
    play.level(1);
    // Long enough for the abandoned zoom to have ended; it must neither change the screen nor
    // touch the new room.
    play.wait(5);

    EXPECT_THAT(screens(play), ElementsAre("Game"));
    EXPECT_EQ(play.status().roomState, "play");
    EXPECT_EQ(play.status().coins, 0);
    EXPECT_EQ(Model::levelState[0], 3);
    EXPECT_EQ(Model::getLastCompleteLevel(), 1);
}

TEST(Game, MenusOpenedDuringTheZoomLeaveNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "LevelSelect"},
        {"OptionsMenu.backBtn", "LevelSelect"},
        {"howToPlayBtn", "LevelSelect"},
        {"chaptersBtn", "LevelSelect"},
        {"menuBtn", "MainMenu"},
    };
    for (const auto& [button, screen] : cases) {
        Player play(1);
        escapeFromYard(play);
        play.key();
        // Without a button the options menu stays open, and the end of the zoom has to clear it
        // away.
        if (!button.empty()) play.tap(button);
        play.wait(5);
        EXPECT_THAT(screens(play), ElementsAre(screen)) << button;
        EXPECT_EQ(Model::levelState[0], 3);
    }
}

TEST(Game, TheBackButtonIsAwayWhileAMenuIsOpen) {
    Player play(1);
    followTutorialTo(play, tessark::Tutorial::goBack);
    play.key();
    EXPECT_THAT(screens(play), ElementsAre("Game", "OptionsMenu"));
    play.key();
    EXPECT_THAT(screens(play), ElementsAre("Game", "BackButton"));
    // The closeup that the back button belongs to has stayed open under the menu.
    EXPECT_EQ(play.status().closeup, 1);

    play.key();
    play.tap("menuBtn");
    EXPECT_THAT(screens(play), ElementsAre("MainMenu"));
}

}  // namespace
}  // namespace test
