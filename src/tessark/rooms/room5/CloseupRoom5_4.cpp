/*
 * Ties the machine's panels to its outside. The lock panel reports through unlockComplete, which
 * turns the lock's button into the way to the knobs; the knobs report through
 * machinePuzzlecomplete, which powers the fan levers. Apart from these, oil and then the brush
 * clear the plate, in that order, because the brush handler is set once the oil has been used.
 */
#include "tessark/rooms/room5/CloseupRoom5_4.h"

#include "tessark/rooms/Room5.h"
#include "tessark/rooms/room5/CloseupRoom5_3.h"

namespace tessark::room5 {

CloseupRoom5_4::CloseupRoom5_4() : Closeup("CloseupRoom5_4") {
    onPress(child("controls_btn"), &CloseupRoom5_4::openControls);
    onPress(lock_btn, [this] { openInner(lockCloseup); });
    onPress(hint_btn, &CloseupRoom5_4::pourOil);
    placeCoin(child("coin1_btn"), {267, 547},
              {&child("coin1"), &Room5::_instance->coin1, &Room5::_instance->closeup<CloseupRoom5_3>().child("coin1")});
    alarm.start();
}

bool CloseupRoom5_4::closePanel() {
    return hideFirstShown({&controlsCloseup, &lockCloseup, &machinePzl});
}

void CloseupRoom5_4::openControls() {
    openInner(controlsCloseup);
    // The blinker checks that its panel is visible before it starts a cycle, so the panel is
    // opened first.
    controlsCloseup.startLightBlinking();
}

void CloseupRoom5_4::pourOil() {
    if (!useItem("Room5Oil")) return;
    sound("Squish");
    show(oil, Room5::_instance->oil);
    // Set after show and before the tween, so that the oil fades in from nothing.
    oil.setAlpha(0);
    tween(oil, 0.4).alpha(1).ease(Ease::quadIn);
    nextPress(hint_btn, &CloseupRoom5_4::brushRust);
}

void CloseupRoom5_4::brushRust() {
    if (!useItem("Room5Brush")) return;
    sound("WhooshShort");
    oil.setMouseEnabled(false);
    tween(oil, 0.4).alpha(0);
    hide(child("rust1"), Room5::_instance->rust1, Room5::_instance->oil);
    // The last step on the plate, so no handler follows.
    offPress(hint_btn);
}

void CloseupRoom5_4::unlockComplete() {
    sound("MetalHatch2");
    hide(lockCloseup, child("lock_closed"), child("door_closed"), Room5::_instance->puzzle_door_closed);
    show(child("door_open"), Room5::_instance->puzzle_door_open);
    nextPress(lock_btn, [this] { openInner(machinePzl); });
}

void CloseupRoom5_4::machinePuzzlecomplete() {
    sound("ButtonPlastic");
    tween(light_red1, 0.5).alpha(0);
    // Both fades last 0.5 seconds, so one continuation serves for the pair. These fades also take
    // the lamps over from the alarm, which ends its blinking.
    tween(light_red2, 0.5).alpha(0).then(&CloseupRoom5_4::showGreenLights);
    controlsCloseup.powerUp();
    Room5::_instance->showPower();
}

void CloseupRoom5_4::showGreenLights() {
    sound("ButtonPlastic");
    hide(light_red1, light_red2, child("red_gloss"));
    for (Clip* light : numbered("light_green", 2)) tween(*light, 0.2).alpha(1);
}

}  // namespace tessark::room5
