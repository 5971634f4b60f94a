/*
 * Opens the gramophone's drawer, puzzle and handle popup. coin_btn opens the drawer first and
 * gives the coin afterwards.
 */
#include "tessark/rooms/room10/CloseupRoom10_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room10.h"

namespace tessark::room10 {

CloseupRoom10_4::CloseupRoom10_4() : Closeup("CloseupRoom10_4") {
    onPress(coin_btn, &CloseupRoom10_4::openDrawer);
    onPress(child("gramophone_btn"), [this] { openInner(gramophonePzl); });
    onPress(child("handle_btn"), &CloseupRoom10_4::showHandlePopup);
}

void CloseupRoom10_4::openDrawer() {
    Room10& room = *Room10::_instance;
    Animation::fadeOut(child("drawer_door_closed"), "DoorCreak");
    hide(room.drawer_door_closed);
    show(coin2, room.drawer_coin, child("drawer_open"), room.child("drawer_open"));
    placeCoin(coin_btn, {668, 543}, {&coin2, &room.drawer_coin});
}

void CloseupRoom10_4::turnPieces() {
    // Both copies turn by the same amount each tick, so closeup and scene keep in step.
    pieces.rotateBy(rotAmount);
    Room10::_instance->pieces.rotateBy(rotAmount);
}

void CloseupRoom10_4::showHandlePopup() {
    // Once the gramophone is wound the popup no longer opens.
    if (!gramophonePzl.gramophoneWinded) openInner(handlePopup);
}

}  // namespace tessark::room10
