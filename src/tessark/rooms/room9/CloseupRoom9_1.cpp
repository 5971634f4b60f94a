/*
 * Opens the hatch picture at a press until its handle has been turned to the mark, after which the
 * same button leads to the cabin.
 */
#include "tessark/rooms/room9/CloseupRoom9_1.h"

#include "tessark/Animation.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

CloseupRoom9_1::CloseupRoom9_1() : Closeup("CloseupRoom9_1") {
    onPress(hatch_btn, [this] { openInner(ship_hatch); });
    turn.clockwiseOnly().onTurn(&CloseupRoom9_1::handleTurned).sounds("UICLICK", "UICLICK").arm();
}

void CloseupRoom9_1::handleTurned() {
    // The handle must stop short of 0 by less than 20 degrees: -10 passes, while -20 and 0 do not.
    if (!strictlyBetween(handle.rotation(), -20, 0)) return;
    sound("MetalInstall");
    turn.finish();
    nextPress(hatch_btn, [this] { openInner(cabinCloseup); });
    after(0.5, &CloseupRoom9_1::openHull);
}

void CloseupRoom9_1::openHull() {
    hide(ship_hatch, Room9::_instance->ship_closed);
    Animation::fadeOut(child("ship_cover_closed"), "DoorSciFi");
}

}  // namespace tessark::room9
