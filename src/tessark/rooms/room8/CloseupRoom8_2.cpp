#include "tessark/rooms/room8/CloseupRoom8_2.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room8.h"

namespace tessark::room8 {

CloseupRoom8_2::CloseupRoom8_2() : Closeup("CloseupRoom8_2") {
    onPress(box_btn1, &CloseupRoom8_2::moveBox1);
    onPress(box_btn2, &CloseupRoom8_2::moveBox3);
}

void CloseupRoom8_2::moveBox1() {
    clearAway(child("box1"), Room8::_instance->box1);
    nextPress(box_btn1, &CloseupRoom8_2::moveBox2);
}

void CloseupRoom8_2::moveBox2() {
    clearAway(child("box2"), Room8::_instance->box2);
    show(box_btn2);
    box_btn1.moveBy({0, 110});
    placeItem(box_btn1, "Room8Funnel", {521, 464}, {&child("funnel")});
}

void CloseupRoom8_2::moveBox3() {
    clearAway(child("box3"), Room8::_instance->box3);
    show(Room8::_instance->box3_off);
    placeCoin(box_btn2, {488, 289}, {&child("coin2")});
}

void CloseupRoom8_2::clearAway(Clip& box, Clip& inScene) {
    sound("CardboardMove", 0.7);
    Animation::fadeOut(box);
    hide(inScene);
}

}  // namespace tessark::room8
