#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room5.h"

namespace tessark::room5 {

/// The supply chest: a press for the lid, one for the clippers and one for the flashlight.
class CloseupRoom5_2 : public Closeup {
public:
    CloseupRoom5_2() : Closeup("CloseupRoom5_2") { onPress(box_btn, &CloseupRoom5_2::liftLid); }

private:
    void liftLid() {
        sound("MetalHatch2");
        box_closed.setMouseEnabled(false);
        tween(box_closed, 0.6).alpha(0);
        hide(Room5::_instance->box_closed);
        show(child("box_open"), Room5::_instance->box_open);
        nextPress(box_btn, &CloseupRoom5_2::takeClippers);
    }

    void takeClippers() {
        if (!giveItem("Room5Clippers", {607, 316})) return;
        hide(child("clippers"), Room5::_instance->clippers);
        placeItem(box_btn, "Room5Flashlight", {632, 300}, {&child("flashlight"), &Room5::_instance->flashlight});
    }

    Clip& box_btn = child("box_btn");
    Clip& box_closed = child("box_closed");
};

}  // namespace tessark::room5
