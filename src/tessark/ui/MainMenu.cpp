/*
 * Places the buttons and the logo by the current screen width, and keeps the buttons wired only
 * between activate and deactivate.
 */
#include "tessark/ui/MainMenu.h"

#include "tessark/FXSounds.h"
#include "tessark/Main.h"
#include "tessark/ScaleManager.h"

namespace tessark {

MainMenu::MainMenu() : Screen("MainMenu") {
    arrange();
}

void MainMenu::activate() {
    onClick(playBtn, &MainMenu::startGame);
    onClick(optionsBtn, &MainMenu::showOptions);
    arrange();
    // Reset after the direct call, so that call does not count: the ticks bring it to 1, 2 and 3,
    // and the third removes the handler.
    cnt = 0;
    onTick(&MainMenu::arrange);
}

void MainMenu::deactivate() {
    offClick(playBtn);
    offClick(optionsBtn);
    offTick(&MainMenu::arrange);
}

void MainMenu::arrange() {
    if (++cnt == 3) offTick(&MainMenu::arrange);
    ScaleManager::calculate();
    const double shift = ScaleManager::xAdjust / 4;
    playBtn.setX(219 - shift);
    optionsBtn.setX(219 - shift);
    logo.setX(220 - shift);
}

void MainMenu::startGame() {
    Main::_instance->gotoLevelSelect(true, false);
    FXSounds::doPlay("Click");
}

void MainMenu::showOptions() {
    Main::_instance->showOptionsMenu();
    FXSounds::doPlay("Click");
}

}  // namespace tessark
