#pragma once

#include "stage/Node.h"

namespace stage {
struct BackKeyEvent;
}

namespace tessark {

class EndScreen;
class Game;
class HowToPlay;
class LevelSelect;
class MainMenu;
class MoreGames;
class OptionsMenu;
class WalkthroughVideo;

/// The shell: starts the game's services, switches between the screens, hands the back key to the one on top, and
/// follows the app into the background and out again.
///
/// Its children are a stack of screens. Each is made on first use and kept, but for the end screen. A `goto` of the
/// main menu or a level replaces the whole stack; the rest are laid over it.
class Main : public stage::Node {
public:
    static inline Main* _instance = nullptr;

    /// "IPH" on iOS; elsewhere the first three letters of the system's name, in upper case.
    static inline std::string OS;

    /// The build switch for the controls that lead to walkthrough videos.
    static inline bool showWalkthrough = false;

    Main();
    ~Main() override;

    /// Starts the game. Whoever adds the shell to the stage calls it, once.
    void init();

    /// The loader begins to fade the shell in. A level select that a blind press has opened is taken away again.
    void shown();

    void gotoMainMenu();
    void gotoLevelSelect(bool reset = false, bool scrollToNextLevel = false, bool walkthrough = false);
    void fromGameToLevelSelect(bool scrollTo);
    void gotoGame(int level = 1);

    void showOptionsMenu();
    void showHowToPlayMenu();
    void showMoreGamesMenu();
    void showEndScreen();
    void showWalkthroughMenu();

    /// Closes an overlay.
    void onBackButtonClicked(stage::Node& source);

    /// Takes every screen away, and ends the level that is being played.
    void destroyAll();

    void saveGame();

    /// Inside the app on iOS, in the browser elsewhere.
    void showWalkthroughVideo(int level);
    void openRateGame();

    void onPause();
    void onResume();

    MainMenu* mainMenu = nullptr;
    LevelSelect* levelSelect = nullptr;
    Game* game = nullptr;
    OptionsMenu* optionsMenu = nullptr;
    HowToPlay* howToPlay = nullptr;
    EndScreen* endScreen = nullptr;
    MoreGames* moreGames = nullptr;

private:
    template <class T>
    T& made(T*& screen);

    bool shows(const stage::Node* screen) const { return screen && screen->parent() == this; }
    void takeOff(stage::Node* screen);
    void handleButtons(stage::BackKeyEvent& key);
    void closeVideo();

    WalkthroughVideo* video = nullptr;
};

}  // namespace tessark
