#pragma once

#include "tessark/ui/Screen.h"

namespace tessark {

/// The title screen. The back key is not its to handle: here it leaves the app.
class MainMenu : public Screen {
public:
    MainMenu();

    /// Arms the buttons and lays the menu out, now and on the next three ticks: a phone takes that long to settle on
    /// its screen size once the system bars have gone.
    void activate();
    void deactivate() override;

private:
    void arrange();
    void startGame();
    void showOptions();

    Clip& playBtn = child("playBtn");
    Clip& optionsBtn = child("optionsBtn");
    Clip& logo = child("logo");
    int cnt = 0;
};

}  // namespace tessark
