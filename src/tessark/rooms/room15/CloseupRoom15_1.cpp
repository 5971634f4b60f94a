/*
 * Plays the two tower lights as a chain of tweens, the large one first and then the small one,
 * with both buttons off meanwhile. At the end the telescope puzzle is enabled and the crane button
 * works again, while the light button stays off.
 */
#include "tessark/rooms/room15/CloseupRoom15_1.h"

#include "tessark/rooms/Room15.h"

namespace tessark::room15 {

CloseupRoom15_1::CloseupRoom15_1() : Closeup("CloseupRoom15_1") {
    onPress(light_btn, &CloseupRoom15_1::showLightControls);
    onPress(crane_btn, &CloseupRoom15_1::showCraneCloseup);
}

void CloseupRoom15_1::turnLightsOn() {
    sound("Click");
    hide(lightsControl);
    offPress(light_btn);
    offPress(crane_btn);
    show(scene().lights);
    animateLight(&large);
}

void CloseupRoom15_1::animateLight(Light* light) {
    ++light->blinkCount;
    light->glow.show();
    light->glow.setAlpha(0.01);
    sound("Atmo3", light->volume);
    tween(light->glow, 1).alpha(1).ease(Ease::backOut).then(&CloseupRoom15_1::fadeOutLight, light);
}

void CloseupRoom15_1::fadeOutLight(Light* light) {
    // The count was raised before the glow, so it reads 1, 2 and 3 here: a light goes out twice
    // and stays on the third time. That makes 3 x 1 + 2 x 1.5 = 6 seconds a light, with 2 between
    // them.
    if (light->blinkCount < 3) {
        tween(light->glow, 1.5).alpha(0).ease(Ease::backOut).then(&CloseupRoom15_1::animateLight, light);
    } else if (light == &large) {
        after(2, &CloseupRoom15_1::animateLight, &small);
    } else {
        restoreEventListeners();
    }
}

void CloseupRoom15_1::restoreEventListeners() {
    craneCloseup.telescopePzl.enable();
    onPress(crane_btn, &CloseupRoom15_1::showCraneCloseup);
}

void CloseupRoom15_1::showPlatformLifted() {
    show(child("telescope"), child("weights_down"), scene().weights);
    hide(child("telescope_down"), child("weight_hanger"), scene().telescope);
    hide(child("weight_big"), child("weight_small1"), child("weight_small2"));
}

}  // namespace tessark::room15
