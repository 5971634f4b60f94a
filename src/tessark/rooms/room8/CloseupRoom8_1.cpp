/*
 * The lamp button first takes the ladder, then opens the electricity panel, and goes dead once the
 * panel is solved. Solving it lights the lamp here, in the room and in the locker's view. The
 * flies run only while this view is open and the lamp is lit.
 */
#include "tessark/rooms/room8/CloseupRoom8_1.h"

#include "tessark/Utils.h"
#include "tessark/rooms/Room8.h"
#include "tessark/rooms/room8/CloseupRoom8_5.h"

namespace tessark::room8 {

CloseupRoom8_1::CloseupRoom8_1() : Closeup("CloseupRoom8_1") {
    onPress(lamp_btn, &CloseupRoom8_1::placeLadder);
    CloseupRoom8_1::close();
}

void CloseupRoom8_1::open() {
    if (light_on.visible()) Utils::startAndHShowAllChildren(flies2);
}

void CloseupRoom8_1::close() {
    Utils::stopAndHideAllChildren(flies2);
}

void CloseupRoom8_1::placeLadder() {
    if (!useItem("Room8Ladder")) return;
    sound("Whoosh");
    show(ladder, child("light_on.ladder"), Room8::_instance->ladder2,
         Room8::_instance->closeup<CloseupRoom8_5>().child("ladder"));
    nextPress(lamp_btn, [this] { openInner(electricityPzl); });
}

void CloseupRoom8_1::electricityPuzzleComplete() {
    sound("Click");
    hide(electricityPzl);
    offPress(lamp_btn);
    show(light_on);
    tween(light_on, 3.5).alpha(1).ease(Ease::backOut);
    Room8::_instance->turnLampOn();
    Room8::_instance->closeup<CloseupRoom8_5>().lightUp();
    // The view is already open, so open() is called by hand to start the flies. It tests light_on,
    // which must therefore be shown first.
    open();
}

}  // namespace tessark::room8
