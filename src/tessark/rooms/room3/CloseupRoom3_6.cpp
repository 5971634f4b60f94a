/*
 * Runs the fuse box from its cover to the moment the power holds or trips. Opening the cover arms
 * the slider; while it is dragged, checkSliderPosition runs on the tick until contact, and
 * electricityOn then picks the outcome from phoneFuseInstalled. A trip puts the slider back and
 * arms it again, so the player can fit the fuse and retry.
 */
#include "tessark/rooms/room3/CloseupRoom3_6.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room3.h"
#include "tessark/rooms/room3/CloseupRoom3_4.h"

namespace tessark::room3 {

CloseupRoom3_6::CloseupRoom3_6() : Closeup("CloseupRoom3_6") {
    slider.sounds("Click", "Click").raisesView().onStart(&CloseupRoom3_6::turnOnFuseBox);
    onPress(cover_btn, &CloseupRoom3_6::openFuseBox);
}

void CloseupRoom3_6::openFuseBox() {
    Animation::fadeOut(fusebox_closed, "SafeOpen");
    hide(cover_btn);
    show(fusebox_open, scene().fusebox_open, scene().fusebox_fuses);
    onPress(fuse_btn, &CloseupRoom3_6::installFuse);
    slider.arm();
}

void CloseupRoom3_6::installFuse() {
    // Without the fuse the button keeps its handler, so a later press can try again.
    if (!useItem("room3Fuse")) return;
    sound("SnapClean");
    phoneFuseInstalled = true;
    show(phone_fuse, scene().phone_fuse2);
    offPress(fuse_btn);
}

void CloseupRoom3_6::checkSliderPosition() {
    // The lit copy follows the dark one so that it is in the right place when electricityOn fades
    // it in.
    slider_on.moveTo(slider_off.position());
    // The track starts at 464, so contact at 562 comes after 98 units of travel.
    if (slider_off.x() < CONTACT_X) return;
    offTick(&CloseupRoom3_6::checkSliderPosition);
    slider.finish();
    electricityOn();
}

void CloseupRoom3_6::electricityOn() {
    tween(slider_on, 0.2).alpha(1).ease(Ease::backOut);
    if (phoneFuseInstalled) {
        initPowerUp();
    } else {
        initShutDown();
    }
}

void CloseupRoom3_6::initShutDown() {
    sound("Sound2");
    // Two of the three lights come on before the trip; the third belongs to a full power-up.
    fadeLight(0, 1).then(&CloseupRoom3_6::completeShutDown);
    fadeLight(1, 1);
}

void CloseupRoom3_6::completeShutDown() {
    sound("LeverPulled");
    tween(slider_off, 0.2).x(TRACK.x).ease(Ease::backOut);
    tween(slider_on, 0.2).x(TRACK.x).alpha(0).ease(Ease::backOut);
    fadeLight(0, 0);
    fadeLight(1, 0);
    slider.arm();
}

void CloseupRoom3_6::initPowerUp() {
    after(0.2, [] { sound("Sound2"); });
    electricityFixed = true;
    show(scene().fusebox_fuses_on);
    scene().closeup<CloseupRoom3_4>().powerMachine();
    for (std::size_t light = 0; light < LIGHT_DELAYS.size(); ++light) fadeLight(light, 1);
}

stage::Tween& CloseupRoom3_6::fadeLight(std::size_t index, double alpha) {
    return tween(*fuseLights.at(index), 1).alpha(alpha).ease(Ease::backOut).delay(LIGHT_DELAYS.at(index));
}

}  // namespace tessark::room3
