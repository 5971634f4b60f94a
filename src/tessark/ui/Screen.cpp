/*
 * Hands a back press to Main along with the screen it came from, and sets texts by their id.
 */
#include "tessark/ui/Screen.h"

#include "stage/TextField.h"
#include "tessark/Language.h"
#include "tessark/Main.h"

namespace tessark {

void Screen::onBackBtn() {
    Main::_instance->onBackButtonClicked(*this);
}

void Screen::showText(std::string_view field, const std::string& id) {
    child<stage::TextField>(field).setText(Language::getText(id));
}

}  // namespace tessark
