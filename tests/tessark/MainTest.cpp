/*
 * Checks which screens Main keeps on its stack as buttons and the back key are pressed, how the
 * main menu is laid out and how walkthrough videos open. The route tests are tables: follow
 * presses a row's steps on a fresh Player, and stack reads the names of the children of Main's
 * current instance for comparison with the row. Main::_instance is dereferenced unchecked, so
 * stack needs a Player with a running game.
 */
#include "tessark/Main.h"

#include "stage/Stage.h"
#include "support/Player.h"
#include "support/SavedGame.h"
#include "tessark/Config.h"
#include "tessark/Room.h"
#include "tessark/ScaleManager.h"

namespace test {
namespace {

using tessark::Main;
using tessark::ScaleManager;
using Names = std::vector<std::string>;
using Side = platform::DeviceOrientation::Side;

/// The shell's screens, bottom first.
Names stack() {
    Names names;
    for (const stage::Node* screen : Main::_instance->children()) names.push_back(screen->name());
    return names;
}

/// Taps each part in turn; "key" is the back key.
void follow(Player& play, const Names& steps) {
    for (const std::string& step : steps) {
        if (step == "key") {
            play.key();
        } else {
            play.tap(step);
        }
    }
}

// One table row: what is pressed from the test's starting point, and the whole stack expected
// afterwards, bottom first.
struct Route {
    Names steps;
    Names leadsTo;
};

TEST(Main, LeadsFromTheMainMenu) {
    // The same name can mean another button once the stack has changed: in {"playBtn", "playBtn"}
    // the first tap puts LevelSelect above MainMenu, and the second leaves Game alone on the
    // stack.
    const Route routes[] = {
        {{}, {"MainMenu"}},
        {{"playBtn"}, {"MainMenu", "LevelSelect"}},
        {{"playBtn", "closeBtn"}, {"MainMenu"}},
        {{"playBtn", "key", "playBtn"}, {"MainMenu", "LevelSelect"}},
        {{"playBtn", "playBtn"}, {"Game"}},
        {{"optionsBtn"}, {"MainMenu", "OptionsMenu"}},
        {{"optionsBtn", "backBtn"}, {"MainMenu"}},
        {{"optionsBtn", "key"}, {"MainMenu"}},
        {{"optionsBtn", "menuBtn", "playBtn"}, {"MainMenu", "LevelSelect"}},
        {{"optionsBtn", "howToPlayBtn"}, {"MainMenu", "OptionsMenu", "HowToPlay"}},
        {{"optionsBtn", "howToPlayBtn", "backBtn"}, {"MainMenu", "OptionsMenu"}},
        {{"optionsBtn", "howToPlayBtn", "key"}, {"MainMenu", "OptionsMenu"}},
        {{"optionsBtn", "chaptersBtn"}, {"MainMenu", "OptionsMenu", "LevelSelect"}},
        {{"optionsBtn", "chaptersBtn", "closeBtn"}, {"MainMenu"}},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(testing::PrintToString(route.steps));
        // A new game for each row, so that no route starts from the screens of the one before.
        Player play;
        follow(play, route.steps);
        EXPECT_EQ(stack(), route.leadsTo);
        EXPECT_FALSE(play.stage().wantsToQuit());
    }
}

TEST(Main, LeadsFromAnOpenCloseup) {
    const Route routes[] = {
        {{"key"}, {"Game", "OptionsMenu"}},
        {{"key", "key"}, {"Game", "BackButton"}},
        {{"key", "howToPlayBtn", "key"}, {"Game", "OptionsMenu"}},
        {{"key", "chaptersBtn", "closeBtn"}, {"Game", "OptionsMenu"}},
        {{"key", "chaptersBtn", "key", "backBtn"}, {"Game", "BackButton"}},
        {{"key", "chaptersBtn", "playBtn"}, {"Game"}},
        {{"key", "menuBtn"}, {"MainMenu"}},
        {{"key", "menuBtn", "optionsBtn", "key"}, {"MainMenu"}},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(testing::PrintToString(route.steps));
        Player play(1);
        // Every route starts inside a closeup, so the first "key" has to open the options instead
        // of closing the closeup.
        tessark::Room::instance->openCloseup(0);
        follow(play, route.steps);
        EXPECT_EQ(stack(), route.leadsTo);
        // The room is in the tree just while the game is on top, not while a menu covers it.
        EXPECT_EQ(play.find("Room1") != nullptr, play.status().screen == "Game");
        // BackButton on top stands for an open closeup. After {"key"} the top is OptionsMenu and
        // the closeup must be gone; after {"key", "key"} it must be back. Choosing the level again
        // from the chapters ends with {"Game"} and no closeup.
        EXPECT_EQ(play.find("CloseupRoom1_1") != nullptr, stack().back() == "BackButton");
        EXPECT_FALSE(play.stage().wantsToQuit());
    }
}

TEST(Main, TheEndScreenLeadsSilentlyToTheMainMenuWhereTheBackKeyLeaves) {
    Player play;
    for (const std::string way : {"backBtn", "key"}) {
        play.level(1);
        Main::_instance->showEndScreen();
        // Drops the sounds heard so far, so that the check below sees just those of the way back.
        play.sounds();
        follow(play, {way});
        EXPECT_THAT(stack(), ElementsAre("MainMenu"));
        EXPECT_THAT(play.sounds(), IsEmpty());
    }
    EXPECT_FALSE(play.stage().wantsToQuit());
    // The key that left the end screen did not quit; the next one, pressed on the main menu, does.
    play.key();
    EXPECT_TRUE(play.stage().wantsToQuit());
}

TEST(Main, ALevelThatEndsUnderMenusLeavesNoneBehind) {
    Player play(1);
    follow(play, {"key", "howToPlayBtn"});
    // At this point HowToPlay lies over OptionsMenu over Game, and all of them have to go.
    Main::_instance->fromGameToLevelSelect(false);
    EXPECT_THAT(stack(), ElementsAre("LevelSelect"));
}

TEST(Main, LaysTheMainMenuOutForTheScreen) {
    const struct {
        const char* os;
        platform::Size screen;
        // The values fit a stage 750 units high whose width beyond 1000 is the adjustment:
        // 1920x1080 gives 1333.33 - 1000 = 333.33, which the Windows row expects as a whole
        // number. 1280x1024 gives 937.5, narrower than 1000, so 0. The iPad row is given upright,
        // and its longer side counts as the width: 1400 - 1000 = 400.
        double xAdjust;
    } machines[] = {
        {"Linux", SCREEN_2_1, 500},      {"Linux", {1280, 1024}, 0},        {"Linux", SCREEN_4_3, 0},
        {"Linux", {1920, 1080}, 333.33}, {"Windows 11", {1920, 1080}, 333}, {"Windows 11", {1280, 1024}, 0},
        {"iPad7,5", {750, 1400}, 400},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.os + (" " + std::to_string(machine.screen.width)));
        Player play({.screen = machine.screen, .machine = [&](auto& system) { system.os = machine.os; }});
        EXPECT_NEAR(ScaleManager::xAdjust, machine.xAdjust, 0.01);
        // The menu moves left by a quarter of the adjustment: with 500, playBtn stands at 219 -
        // 125 = 94.
        EXPECT_NEAR(play.get("playBtn").x(), 219 - machine.xAdjust / 4, 0.01);
        EXPECT_NEAR(play.get("optionsBtn").x(), 219 - machine.xAdjust / 4, 0.01);
        EXPECT_NEAR(play.get("logo").x(), 220 - machine.xAdjust / 4, 0.01);
    }
}

TEST(Main, FollowsAPhoneThatSettlesOnItsSize) {
    Player play({.screen = SCREEN_4_3, .machine = [](auto& phone) { phone.becomePhone(); }});
    play.ticks(2);
    play.system.immersive->screen = {1400, 750};
    play.ticks(1);
    // A size that changes shortly after the start is taken up without any event: 219 - 400 / 4 =
    // 119.
    EXPECT_EQ(play.get("playBtn").x(), 119);

    play.system.immersive->screen = {1500, 750};
    play.wait(1);
    // Later changes wait until the app becomes active again; then 1500 wide gives 219 - 500 / 4 =
    // 94.
    EXPECT_EQ(play.get("playBtn").x(), 119);
    play.setActive(true);
    EXPECT_EQ(play.get("playBtn").x(), 94);

    play.system.immersive->screen = {800, 750};
    play.setActive(true);
    // 800x750 is narrower than the 1000 units of a 4:3 stage, and becoming active with it leaves
    // the layout as it was instead of moving the button to 219.
    EXPECT_EQ(play.get("playBtn").x(), 94);
}

/// A build with the walkthrough switch on.
class WalkthroughBuild : public testing::Test {
    void SetUp() override { Main::showWalkthrough = true; }
    // The switch is static and would otherwise stay on for the tests that run after this one in
    // the same process.
    void TearDown() override { Main::showWalkthrough = false; }

protected:
    static std::string videoOf(int level) {
        // Levels count from 1, the ids from 0.
        return tessark::Config::VIDEO_EMBED_URL + std::string(tessark::Model::videoIds[level - 1]);
    }
};

TEST_F(WalkthroughBuild, WatchOpensTheVideoOfAnOpenLevelInTheBrowser) {
    Player play(withProgress({3}));
    follow(play, {"optionsBtn", "walktroughsBtn"});
    EXPECT_FALSE(play.shown("LevelSelect.playBtn"));
    follow(play, {"WalkthroughWatchButton", "nextLevelBtn", "WalkthroughWatchButton"});
    EXPECT_EQ(play.frame("WalkthroughWatchButton"), 2);
    // Watch was tapped twice but opened one address: level 2 is open with this progress, while
    // level 3, reached by nextLevelBtn, shows the button in frame 2 and its tap opens nothing.
    EXPECT_THAT(play.system.openedAddresses, ElementsAre(videoOf(2)));

    // Coming through playBtn instead of the walkthrough button, the same screen has to offer
    // playing and no Watch button.
    follow(play, {"closeBtn", "playBtn"});
    EXPECT_FALSE(play.find("WalkthroughWatchButton"));
    EXPECT_EQ(play.frame("LevelSelect.playBtn"), 1);
    follow(play, {"previousLevelBtn", "playBtn"});
    EXPECT_EQ(play.status().level, 1);
}

TEST_F(WalkthroughBuild, OnIosTheVideoShowsInsideTheAppAndSilencesIt) {
    // How the phone is held and how it must be turned for the video: upright goes to the right,
    // while a phone already on its left side stays there.
    for (const auto& [held, turned] :
         {std::pair{Side::upright, Side::rotatedRight}, std::pair{Side::rotatedLeft, Side::rotatedLeft}}) {
        Player play({.screen = SCREEN_2_1, .machine = [&](playtest::FakeSystem& phone) {
                         phone.os = "iPod touch";
                         phone.becomePhone();
                         phone.device->side = held;
                     }});
        const playtest::FakeWebView& web = *play.system.web;
        follow(play, {"optionsBtn", "walktroughsBtn", "WalkthroughWatchButton"});
        // The 2:1 stage is 1500 wide and begins at x = -250. The video takes 1380 of that, so it
        // ends at -250 + 1380 = 1130, where the close button stands in the remaining 120.
        EXPECT_EQ(web.viewport, (playtest::FakeWebView::Viewport{-250, 0, 1380, 750}));
        EXPECT_EQ(play.get("CloseVideoButton").position(), (Point{1130, 0}));
        EXPECT_EQ(play.system.device->side, turned);
        EXPECT_THAT(play.system.openedAddresses, IsEmpty());
        EXPECT_FALSE(play.reachable("nextLevelBtn"));

        // Neither the back key nor a trip to the background may quit the app or bring the music
        // back while the video shows.
        play.key();
        play.setActive(false);
        play.setActive(true);
        EXPECT_FALSE(play.stage().wantsToQuit());
        EXPECT_EQ(play.audio.last("Melo")->volume, 0);

        play.tap("CloseVideoButton");
        // Loading the blank page last takes the video's page out of the web view.
        EXPECT_THAT(web.loaded, ElementsAre(videoOf(1), "about:blank"));
        EXPECT_FALSE(web.viewport);
        EXPECT_EQ(play.status().screen, "LevelSelect");
        EXPECT_NEAR(play.audio.last("Melo")->volume, 0.216, 1e-9);
    }
}

}  // namespace
}  // namespace test
