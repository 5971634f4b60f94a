#pragma once

#include "tessark/ui/Screen.h"

namespace tessark {

/// The sound and music switches, and the ways to the other screens. A switch is two buttons, of which one shows.
class OptionsMenu : public Screen {
public:
    static inline OptionsMenu* _instance = nullptr;

    OptionsMenu();
    ~OptionsMenu() override;

private:
    using Action = void (*)();

    void press(Action action);
    void updateSoundButtons();

    Clip& soundsBtn = child("soundsBtn");
    Clip& soundsOffBtn = child("soundsOffBtn");
    Clip& musicOnBtn = child("musicOnBtn");
    Clip& musicOffBtn = child("musicOffBtn");
    Clip& howToPlayBtn = child("howToPlayBtn");
    Clip& chaptersBtn = child("chaptersBtn");
    Clip& menuBtn = child("menuBtn");
    Clip& walktroughsBtn = child("walktroughsBtn");
    Clip& backBtn = child("backBtn");
};

}  // namespace tessark
