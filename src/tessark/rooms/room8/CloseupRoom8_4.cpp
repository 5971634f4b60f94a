/*
 * The suitcase takes two presses, one to open it and one to take the coin, while the tape and the
 * ladder are picked up directly. The constructor reads Room8::_instance, so that must be set
 * before this view is built.
 */
#include "tessark/rooms/room8/CloseupRoom8_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room8.h"

namespace tessark::room8 {

CloseupRoom8_4::CloseupRoom8_4() : Closeup("CloseupRoom8_4") {
    Room8& room = *Room8::_instance;
    onPress(case_btn, &CloseupRoom8_4::openCase);
    placeItem(child("ductape_btn"), "Room8Ductape", {476, 271}, {&child("ductape"), &room.ductape});
    placeItem(child("ladder_btn"), "Room8Ladder", {674, 366}, {&child("ladder"), &room.ladder1});
}

void CloseupRoom8_4::openCase() {
    sound("Fabric2");
    Animation::fadeIn(child("case_open"));
    Animation::fadeIn(coin1);
    show(Room8::_instance->suitcase_open);
    nextPress(case_btn, &CloseupRoom8_4::takeCoin);
}

void CloseupRoom8_4::takeCoin() {
    giveCoin({318, 533});
    hide(coin1);
    show(Room8::_instance->coin1_taken);
    // Without this, further presses would give the coin again.
    offPress(case_btn);
}

}  // namespace tessark::room8
