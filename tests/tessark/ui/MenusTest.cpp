/*
 * Tests the menus around the game: the sound and music switches and their saving, the links to
 * other games, and the texts in six languages. The tests tap buttons through a Player or open
 * menus directly on the running Main, then look at what is shown, played or opened. Some compare
 * several starts of the game, so each Player is made anew with the settings and save folder it
 * needs.
 */
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/Player.h"
#include "support/SavedGame.h"
#include "tessark/Config.h"
#include "tessark/Language.h"
#include "tessark/Main.h"

namespace test {
namespace {

using tessark::Config;
using tessark::Language;
using tessark::Main;

// Keeps the names in the order of the list, whatever the layout, so that callers can compare with
// a fixed sequence. A switch that should be hidden but is not makes that comparison fail too.
std::vector<std::string> switchesShown(Player& play) {
    std::vector<std::string> names{"soundsBtn", "soundsOffBtn", "musicOnBtn", "musicOffBtn", "walktroughsBtn"};
    std::erase_if(names, [&](const std::string& name) { return !play.shown(name); });
    return names;
}

TEST(OptionsMenu, TheSwitchesActAtOnceAndOutlastARestartWithTheProgress) {
    // Declared before both players, so the folder outlives them. The first player ends with the
    // inner block, and the second then starts from what was saved, as after a restart.
    const playtest::TemporaryFolder folder;
    {
        Player play(withProgress({3, 2}, {.saveFolder = folder.path()}));
        play.tap("optionsBtn");
        EXPECT_THAT(switchesShown(play), ElementsAre("soundsBtn", "musicOnBtn"));

        play.tap("soundsBtn");
        // The latest click must be silent as soon as the tap is over, not just the clicks that
        // follow.
        EXPECT_EQ(play.audio.last("Click")->volume, 0);
        EXPECT_THAT(switchesShown(play), ElementsAre("soundsOffBtn", "musicOnBtn"));

        play.tap("soundsOffBtn");
        EXPECT_EQ(play.audio.last("Click")->volume, 1);
        play.tap("musicOnBtn");
        EXPECT_EQ(play.audio.last("Melo")->volume, 0);
    }
    Player play({.saveFolder = folder.path()});
    play.tap("optionsBtn");
    EXPECT_THAT(switchesShown(play), ElementsAre("soundsBtn", "musicOffBtn"));
    play.tap("musicOffBtn");
    // Music need not play at full volume, so any volume above zero will do.
    EXPECT_GT(play.audio.last("Melo")->volume, 0);

    play.tap("chaptersBtn");
    // The 3 and 2 coins of the first run add up to 5, and two finished levels make the third the
    // one on show.
    EXPECT_EQ(play.text("coinCount.tb"), "5/42");
    EXPECT_EQ(play.text("levelNameTb"), "Porter Room");
}

TEST(MoreGames, LeadsToTheFeaturedGameAndToTheRating) {
    for (const bool pictureLoads : {true, false}) {
        Player play;
        // One black pixel is enough of a picture. In the other round nothing is put under the
        // address, and the menu has to do without it.
        if (pictureLoads) play.system.pictures[Config::data.featuredGameImage] = {{1, 1}, {0, 0, 0, 255}};
        Main::_instance->showMoreGamesMenu();
        play.tap("backBtn");
        EXPECT_EQ(play.status().screen, "MainMenu");

        // Opened for the second time on purpose: the picture must then be in the thumbnail once,
        // not once for each opening.
        Main::_instance->showMoreGamesMenu();
        const auto pictureAt = [](const stage::Node* part) { return part->position(); };
        EXPECT_EQ(std::ranges::count(play.get("thumb").children(), Point{11, 84}, pictureAt), pictureLoads ? 1 : 0);
        for (const char* button : {"downloadBtn", "rateBtn", "thumb"}) play.tap(button);
        std::vector<std::string> opened{Config::data.featuredGameUrl, Config::RATE_ME_URL};
        // The thumbnail leads to the game only if its picture has loaded. The other two buttons
        // work either way, and the addresses must come in the order of the taps.
        if (pictureLoads) opened.push_back(Config::data.featuredGameUrl);
        EXPECT_EQ(play.system.openedAddresses, opened);
    }
}

TEST(LabelClip, LabelsBothFramesOfThePlayButton) {
    Player play({.language = "de"});
    const std::string word = Language::getText("PlayButton");
    // If the word were the same as in English, the checks below would also pass on a label that
    // was never translated.
    ASSERT_NE(word, "Play");
    play.tap("playBtn");
    EXPECT_EQ(play.text("LevelSelect.playBtn.label.tb"), word);
    // The second level is locked in a new game, which puts the button on its other frame, where
    // the text field has another path.
    play.tap("nextLevelBtn");
    EXPECT_EQ(play.text("LevelSelect.playBtn.tb"), word);
}

TEST(Menus, EveryTextFitsItsBoxInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "it", "pt", "es"}) {
        // Fourteen levels with 3 coins each give all 42 coins and open the way up to level 15.
        Player play(withProgress(std::vector(14, 3), {.language = language}));
        Main& shell = *Main::_instance;
        const auto expectAllToFit = [&] {
            playtest::forEachNode(shell, [&](stage::Node& node) {
                const auto* field = dynamic_cast<stage::TextField*>(&node);
                if (!field) return;
                // An empty field has no text to be known by, so the message names its parent and
                // itself instead.
                EXPECT_NE(field->text(), "") << language << ": " << node.parent()->name() << "." << node.name();
                EXPECT_GE(field->fit(), 0.7) << language << ": " << field->text();
            });
        };
        shell.showOptionsMenu();
        shell.showHowToPlayMenu();
        shell.showMoreGamesMenu();
        shell.showEndScreen();
        shell.showWalkthroughMenu();
        // Looks at the texts once for each level, from 15 down to 1. The press after the last look
        // has no effect on the result.
        for (int level = 15; level >= 1; --level) {
            expectAllToFit();
            play.tap("previousLevelBtn");
        }
    }
}

}  // namespace
}  // namespace test
