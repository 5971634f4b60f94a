/*
 * Sends all buttons but the back button through press, which runs the action, clicks and brings
 * the switches up to date. The actions are plain functions without captures, so they reach the
 * rest of the game through statics.
 */
#include "tessark/ui/OptionsMenu.h"

#include "tessark/FXSounds.h"
#include "tessark/Main.h"

namespace tessark {

OptionsMenu::OptionsMenu() : Screen("OptionsMenu") {
    _instance = this;
    const auto wire = [this](Clip& button, Action action) { onClick(button, &OptionsMenu::press, action); };
    wire(soundsBtn, FXSounds::toggleSound);
    wire(soundsOffBtn, FXSounds::toggleSound);
    wire(musicOnBtn, FXSounds::toggleMusic);
    wire(musicOffBtn, FXSounds::toggleMusic);
    wire(howToPlayBtn, [] { Main::_instance->showHowToPlayMenu(); });
    wire(chaptersBtn, [] { Main::_instance->gotoLevelSelect(true, false); });
    wire(menuBtn, [] { Main::_instance->gotoMainMenu(); });
    wire(walktroughsBtn, [] { Main::_instance->showWalkthroughMenu(); });
    onClick(backBtn, &OptionsMenu::onBackBtn);

    walktroughsBtn.setVisible(Main::showWalkthrough);
    updateSoundButtons();
}

OptionsMenu::~OptionsMenu() {
    if (_instance == this) _instance = nullptr;
}

void OptionsMenu::press(Action action) {
    // An action must not destroy this menu on the spot, because its buttons are used again below.
    action();
    FXSounds::doPlay("Click");  // after the action, so that it is heard when the sound has just been switched on
    updateSoundButtons();
}

void OptionsMenu::updateSoundButtons() {
    // One button of each pair shows as long as the levels are exactly 0 or 1.
    soundsBtn.setVisible(FXSounds::effectsLevel == 1);
    soundsOffBtn.setVisible(FXSounds::effectsLevel == 0);
    musicOnBtn.setVisible(FXSounds::musicLevel == 1);
    musicOffBtn.setVisible(FXSounds::musicLevel == 0);
}

}  // namespace tessark
