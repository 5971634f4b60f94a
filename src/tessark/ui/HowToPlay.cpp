/*
 * Fills the three texts of the page and leaves its back button to the closing behaviour inherited
 * from Screen.
 */
#include "tessark/ui/HowToPlay.h"

namespace tessark {

HowToPlay::HowToPlay() : Screen("HowToPlay") {
    _instance = this;
    showText("htp1", "HowToPlayHeader");
    showText("htp2", "HowToPlayText1");
    showText("htp3", "HowToPlayText2");
    onClick(child("backBtn"), &HowToPlay::onBackBtn);
}

HowToPlay::~HowToPlay() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace tessark
