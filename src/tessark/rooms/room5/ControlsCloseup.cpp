/*
 * Handles two levers that latch only with power. Pulled without it, a lever drops back after 0.6
 * seconds; with it, the lever gives up its handler and the room is told.
 */
#include "tessark/rooms/room5/ControlsCloseup.h"

#include "tessark/rooms/Room5.h"
#include "tessark/rooms/room5/CloseupRoom5_4.h"

namespace tessark::room5 {

ControlsCloseup::ControlsCloseup(CloseupRoom5_4& main)
    : View("ControlsCloseup"),
      lever1{child("lever1_btn"), child("switch1_off"), Room5::_instance->lever1_off, main.switch1_on},
      lever2{child("lever2_btn"), child("switch2_off"), Room5::_instance->lever2_off, main.switch2_on} {
    for (Lever* lever : {&lever1, &lever2}) onPress(lever->btn, &ControlsCloseup::pull, lever);
}

void ControlsCloseup::powerUp() {
    powered = true;
    hide(child("red_gloss"), light_red1, light_red2);
    show(child("green_gloss"), child("light_green1"), child("light_green2"));
}

void ControlsCloseup::pull(Lever* lever) {
    sound("LeverPulled");
    hide(lever->off);
    if (!powered) return after(0.6, &ControlsCloseup::fallBack, lever);

    lever->on = true;
    offPress(lever->btn);
    hide(lever->offInScene);
    show(lever->onInCloseup);
    // Set before the call that follows, which is made for each latched lever; the flag turns true
    // with the second one, whichever that is.
    Room5::_instance->coolingFixed = lever1.on && lever2.on;
    Room5::_instance->activateCoolingSystem();
}

void ControlsCloseup::fallBack(Lever* lever) {
    // A lever may have latched while an earlier fall was still pending, and must then stay down.
    if (lever->on) return;
    sound("LeverPulled");
    show(lever->off);
}

}  // namespace tessark::room5
