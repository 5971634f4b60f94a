#pragma once

#include "tessark/Animation.h"
#include "tessark/rooms/Room3.h"

namespace tessark::room3 {

/// The door: key in, door open, out.
class CloseupRoom3_1 : public Closeup {
public:
    CloseupRoom3_1() : Closeup("CloseupRoom3_1") { onPress(door_btn, &CloseupRoom3_1::placeKey); }

private:
    void placeKey() {
        if (!useItem("room3Key")) return;
        sound("ImpactMetalCling");
        show(key);
        nextPress(door_btn, &CloseupRoom3_1::openDoor);
    }

    void openDoor() {
        hide(key);
        Animation::fadeOut(door_closed, "GateCloseMetal");
        show(scene().door_open);
        nextPress(door_btn, &CloseupRoom3_1::room3Complete);
    }

    void room3Complete() { scene().roomReady(false); }

    Clip& door_btn = child("door_btn");
    Clip& door_closed = child("door_closed");
    Clip& key = child("key");
};

}  // namespace tessark::room3
