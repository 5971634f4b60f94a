/*
 * Uncovers the coin on the card table; the wrench can be taken from the start.
 */
#include "tessark/rooms/room10/CloseupRoom10_5.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room10.h"

namespace tessark::room10 {

CloseupRoom10_5::CloseupRoom10_5() : Closeup("CloseupRoom10_5") {
    placeItem(child("wrench_btn"), "Room10Wrench", {914, 302}, {&child("wrench"), &Room10::_instance->wrench});
    onPress(table_btn, &CloseupRoom10_5::removeCover);
}

void CloseupRoom10_5::removeCover() {
    sound("Fabric");
    coin1.show();
    // The cover stops taking the mouse before it fades, so that it cannot block presses on
    // table_btn, which now gives the coin.
    table_cover_on.setMouseEnabled(false);
    Animation::fadeOut(table_cover_on);
    Room10::_instance->table_cover_on.hide();
    placeCoin(table_btn, {487, 391}, {&coin1, &Room10::_instance->coin1});
}

}  // namespace tessark::room10
