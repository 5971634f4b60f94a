/*
 * Leads from the key to the lever: one press on key_btn places the key, the next turns it and arms
 * the slide, and until then the lever just sounds a refusal. Letting go of the lever either sends
 * it back up or starts the airship.
 */
#include "tessark/rooms/room15/CloseupRoom15_3.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room15.h"

namespace tessark::room15 {

CloseupRoom15_3::CloseupRoom15_3() : Closeup("CloseupRoom15_3") {
    onPress(key_btn, &CloseupRoom15_3::placeKey);
    onPress(lever, &CloseupRoom15_3::playDenySound);
    pull.endsOver(*this).sounds("", "LeverPulled").onEnd(&CloseupRoom15_3::checkComplete);
    // A lever caught on its way back would otherwise be pulled against the hand by the old tween.
    pull.onStart([this] { stage::killTweensOf(lever); });
}

void CloseupRoom15_3::placeKey() {
    if (!useItem("Room15Key")) return;
    sound("KeyLocking");
    show(key_off, scene().winch_key_off);
    nextPress(key_btn, &CloseupRoom15_3::activateControls);
}

void CloseupRoom15_3::activateControls() {
    sound("PlaceMetalPart");
    Animation::fadeOut(key_off);
    Animation::fadeIn(child("key_on"));
    hide(scene().winch_key_off);
    show(scene().winch_key_on);
    offPress(key_btn);
    offPress(lever, &CloseupRoom15_3::playDenySound);
    pull.arm();
}

void CloseupRoom15_3::checkComplete() {
    // The track runs from 123 to 367, so under a third of it is enough, provided that the shaft is
    // coupled.
    const bool pulled = schaftPuzzleComplete && lever.y() > 200;
    tween(lever, 0.3).y(pulled ? TRACK.bottom() : TRACK.y);
    if (!pulled) return;
    pull.disarm();
    scene().winch_lever.moveTo({scene().winch_lever.x(), TRACK.bottom()});
    after(0.5, &CloseupRoom15_3::startAirshipPull);
}

void CloseupRoom15_3::startAirshipPull() {
    sound("Click");
    if (parent()) scene().goBack();  // a quick player may be somewhere else by now
    scene().animateAirship();
}

}  // namespace tessark::room15
