/*
 * Fills the closing page's text and sends its back button to the main menu instead of merely
 * closing the page.
 */
#include "tessark/ui/EndScreen.h"

#include "tessark/Main.h"

namespace tessark {

EndScreen::EndScreen() : Screen("EndScreen") {
    _instance = this;
    showText("tb", "EndText");
    onClick(child("backBtn"), &EndScreen::onBackBtn);
}

EndScreen::~EndScreen() {
    if (_instance == this) _instance = nullptr;
}

void EndScreen::onBackBtn() {
    Main::_instance->gotoMainMenu();
}

}  // namespace tessark
