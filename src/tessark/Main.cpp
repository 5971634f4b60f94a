/*
 * Starts the services in a fixed order, then treats the child list as a stack of screens. made()
 * supplies a screen, addChild() lays it on top, and takeOff() lifts it off while its pointer keeps
 * it for reuse. Back presses, the back key and app events return here and act according to what is
 * on the stage. An open `video` also holds the sound back.
 */
#include "tessark/Main.h"

#include <cctype>
#include <utility>

#include "stage/Stage.h"
#include "tessark/Config.h"
#include "tessark/FXSounds.h"
#include "tessark/Game.h"
#include "tessark/Language.h"
#include "tessark/Model.h"
#include "tessark/ScaleManager.h"
#include "tessark/save/SaveLoadGame.h"
#include "tessark/ui/EndScreen.h"
#include "tessark/ui/HowToPlay.h"
#include "tessark/ui/LevelSelect.h"
#include "tessark/ui/MainMenu.h"
#include "tessark/ui/MoreGames.h"
#include "tessark/ui/OptionsMenu.h"
#include "tessark/ui/WalkthroughVideo.h"

namespace tessark {
namespace {

platform::System& machine() {
    return stage::Stage::current().host.system;
}

// "Windows" gives "WIN"; "iPad" and "iPod" are folded into "IPH", so later checks need only one
// code for these devices.
std::string systemCode(const std::string& osName) {
    std::string code = osName.substr(0, 3);
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code == "IPA" || code == "IPO" ? "IPH" : code;
}

}  // namespace

Main::Main() {
    _instance = this;
    setName("Main");
}

// A shell built later may already have taken over `_instance`; its pointer must survive the end of
// this one.
Main::~Main() {
    if (_instance == this) _instance = nullptr;
}

void Main::init() {
    stage::Stage& stage = stage::Stage::current();
    listen(stage.activated, &Main::onResume);
    listen(stage.deactivated, &Main::onPause);
    listen(stage.backKey, &Main::handleButtons);
    OS = systemCode(machine().osName());

    // Each step reads what those before it have set.
    SaveLoadGame::load();
    Model::init();
    FXSounds::init();
    // calculate() can leave `xAdjust` untouched, so the reset gives it a defined start. Both need
    // `OS`, which selects how the screen is measured.
    ScaleManager::reset();
    ScaleManager::calculate();
    Language::init();
    gotoMainMenu();
}

void Main::shown() {
    takeOff(levelSelect);
}

// Takes the member pointer by reference, so the screen built on the first call is stored there and
// later calls return it. The caller still has to add it to the stack.
template <class T>
T& Main::made(T*& screen) {
    if (!screen) screen = &make<T>();
    return *screen;
}

void Main::gotoMainMenu() {
    destroyAll();
    made(mainMenu).activate();
    addChild(*mainMenu);
}

// Lays the level select over what is there, without clearing the stack. The same object serves
// both modes, so one of them is set on each call, before activate().
void Main::gotoLevelSelect(bool reset, bool scrollToNextLevel, bool walkthrough) {
    ScaleManager::calculate();
    LevelSelect& screen = made(levelSelect);
    if (reset) screen.reset(scrollToNextLevel);
    if (walkthrough) {
        screen.setWalkthroughMode();
    } else {
        screen.setLevelSelectMode();
    }
    screen.activate();
    addChild(screen);
}

void Main::fromGameToLevelSelect(bool scrollTo) {
    destroyAll();
    gotoLevelSelect(true, scrollTo);
}

void Main::gotoGame(int level) {
    destroyAll();
    addChild(made(game));
    game->gotoRoom(level);
}

void Main::showOptionsMenu() {
    addChild(made(optionsMenu));
    if (game) game->menuOpened();
}

void Main::showHowToPlayMenu() {
    addChild(made(howToPlay));
}

void Main::showMoreGamesMenu() {
    addChild(made(moreGames));
}

void Main::showEndScreen() {
    addChild(made(endScreen));
}

void Main::showWalkthroughMenu() {
    gotoLevelSelect(true, false, true);
}

// The game hears that its menus are closed once none of the three listed screens remains. Without
// a room, leaving the level select rebuilds the main menu, because after fromGameToLevelSelect()
// nothing lies beneath it.
void Main::onBackButtonClicked(Node& source) {
    if (shows(&source)) {
        takeOff(&source);
        FXSounds::doPlay("Click");
        if (game && !shows(optionsMenu) && !shows(levelSelect) && !shows(mainMenu)) game->allMenusClosed();
    }
    if (&source == levelSelect && !Game::room) gotoMainMenu();
}

void Main::destroyAll() {
    closeVideo();
    takeOff(mainMenu);
    takeOff(levelSelect);
    // Unlike the others, the end screen is destroyed. Its pointer is cleared first, so made()
    // builds a new one next time.
    if (endScreen) std::exchange(endScreen, nullptr)->destroy();
    if (game) game->deactivate();
    takeOff(game);
    takeOff(optionsMenu);
    takeOff(howToPlay);
    takeOff(moreGames);
}

// Accepts null, since a screen that was never opened has not been built.
void Main::takeOff(Node* screen) {
    if (!screen) return;
    if (auto* menu = dynamic_cast<Screen*>(screen)) menu->deactivate();
    screen->removeFromParent();
}

// On the main menu the event is left unclaimed. Elsewhere it is claimed before the dispatch, so it
// stays claimed even if no branch acts on it.
void Main::handleButtons(stage::BackKeyEvent& key) {
    Node* top = children().empty() ? nullptr : children().back();
    if (top == mainMenu) return;

    key.kept = true;
    if (auto* screen = dynamic_cast<Screen*>(top)) {
        screen->onBackBtn();
    } else if (shows(game) && top != video) {
        game->onBackBtn();  // the game itself is on top, or its room's back button
    }
}

void Main::saveGame() {
    SaveLoadGame::save();
}

void Main::showWalkthroughVideo(int level) {
    // The range check protects the array access below: level 1 reads index 0, level 15 index 14.
    if (level < 1 || level > Model::NUMBER_OF_LEVELS) return;
    const std::string address = std::string(Config::VIDEO_EMBED_URL).append(Model::videoIds[level - 1]);
    if (OS != "IPH") return machine().openAddress(address);

    // Closing an earlier video resumes the sound, so the pause has to come last.
    closeVideo();
    video = &add<WalkthroughVideo>(address);
    onClick(video->closeBtn, &Main::closeVideo);
    FXSounds::onAppPause();
}

void Main::closeVideo() {
    if (!video) return;
    // `video` is null before close() runs, so a nested call to closeVideo() returns at once.
    std::exchange(video, nullptr)->close();
    FXSounds::onAppResume();
}

void Main::openRateGame() {
    machine().openAddress(Config::RATE_ME_URL);
}

void Main::onPause() {
    FXSounds::onAppPause();
}

void Main::onResume() {
    // Returning to the app must not start the game's sound under an open video; closeVideo()
    // resumes it later.
    if (!video) FXSounds::onAppResume();
    if (shows(mainMenu)) mainMenu->activate();
}

}  // namespace tessark
