#include "tessark/rooms/room8/CloseupRoom8_2.h"

#include "tessark/rooms/Room8.h"
#include "tessark/rooms/room8/CloseupRoom8_1.h"
#include "tessark/rooms/room8/CloseupRoom8_4.h"
#include "tessark/rooms/room8/CloseupRoom8_5.h"

namespace tessark::room8 {

namespace {

/// Where each box is pushed to, in this view's units: the top one down beside the lamp post, the big one forward, and
/// the one on the parapet down to the floor on the left.
constexpr stage::Point BOX1_AWAY{240, 238};
constexpr stage::Point BOX2_AWAY{0, 150};
constexpr stage::Point BOX3_AWAY{-220, 330};

/// The scene draws the boxes at this scale, and the lamp's view at this one; the chimney's and the locker's views at
/// this view's own.
constexpr double SCENE_SCALE = 0.42;
constexpr double LAMP_SCALE = 0.677;

}  // namespace

CloseupRoom8_2::CloseupRoom8_2() : Closeup("CloseupRoom8_2") {
    onPress(box_btn1, &CloseupRoom8_2::moveBox1);
    onPress(box_btn2, &CloseupRoom8_2::moveBox3);
}

void CloseupRoom8_2::moveBox1() {
    pushAside("box1", BOX1_AWAY, Room8::_instance->box1);
    nextPress(box_btn1, &CloseupRoom8_2::moveBox2);
}

void CloseupRoom8_2::moveBox2() {
    pushAside("box2", BOX2_AWAY, Room8::_instance->box2);
    show(box_btn2);
    box_btn1.moveBy({0, 110});
    placeItem(box_btn1, "Room8Funnel", {521, 464}, {&child("funnel")});
}

void CloseupRoom8_2::moveBox3() {
    pushAside("box3", BOX3_AWAY, Room8::_instance->box3);
    show(Room8::_instance->box3_off);
    placeCoin(box_btn2, {488, 289}, {&child("coin2")});
}

/// Slides a box to where it will stay, and puts it there in the scene and in the views beside it too.
void CloseupRoom8_2::pushAside(const std::string& name, stage::Point away, Clip& inScene) {
    sound("CardboardMove", 0.7);
    Clip& box = child(name);
    tween(box, 0.45).position(box.position() + away).ease(Ease::quadInOut);
    inScene.moveBy(away * SCENE_SCALE);
    Room8::_instance->closeup<CloseupRoom8_4>().child(name).moveBy(away);
    Room8::_instance->closeup<CloseupRoom8_5>().child(name).moveBy(away);
    CloseupRoom8_1& lamp = Room8::_instance->closeup<CloseupRoom8_1>();
    lamp.child(name).moveBy(away * LAMP_SCALE);
    lamp.child("light_on." + name).moveBy(away * LAMP_SCALE);
}

}  // namespace tessark::room8
