/*
 * Drives the hatch from a single button whose handler is the state: show the hint, try the hatch,
 * then leave. Closing the hint steps back to the first state, and a try before the crane has
 * started changes nothing but makes a sound.
 */
#include "tessark/rooms/room5/CloseupRoom5_3.h"

#include "tessark/rooms/Room5.h"
#include "tessark/rooms/room5/CloseupRoom5_5.h"

namespace tessark::room5 {

CloseupRoom5_3::CloseupRoom5_3() : Closeup("CloseupRoom5_3") {
    onPress(exit_btn, &CloseupRoom5_3::showHint);
}

bool CloseupRoom5_3::closeHint() {
    if (!hint.visible()) return false;
    exchangeEventListeners();
    hide(hint);
    return true;
}

void CloseupRoom5_3::exchangeEventListeners() {
    nextPress(exit_btn, &CloseupRoom5_3::showHint);
}

void CloseupRoom5_3::showHint() {
    openInner(hint);
    nextPress(exit_btn, &CloseupRoom5_3::tryHatch);
}

void CloseupRoom5_3::tryHatch() {
    if (!Room5::_instance->closeup<CloseupRoom5_5>().submarineLowered) return sound("ButtonNoWork");
    sound("DoorMetal");
    // With the hint hidden here, closeHint returns early from now on and can't put showHint back
    // in place of leave.
    hide(hint, red_light_off, child("hatch_closed"));
    show(child("hatch_open"), Room5::_instance->hatch_open);
    nextPress(exit_btn, &CloseupRoom5_3::leave);
}

void CloseupRoom5_3::leave() {
    Room5::_instance->stopEngine();
    Room5::_instance->roomReady(false);
}

}  // namespace tessark::room5
