#pragma once

#include <array>

#include "tessark/Animation.h"
#include "tessark/rooms/Room3.h"

namespace tessark::room3 {

/// The door: key in, door open, out.
class CloseupRoom3_1 : public Closeup {
public:
    CloseupRoom3_1() : Closeup("CloseupRoom3_1") { onPress(door_btn, &CloseupRoom3_1::placeKey); }

    /// The phone's case and the fuse box beside the door show as the room shows them.
    void open() override {
        for (const char* name : MIRRORED) child(name).setVisible(scene().child(name).visible());
    }

private:
    static constexpr std::array MIRRORED{"phone_open",    "phone_fuse",  "phone_closed",    "fusebox_open",
                                         "fusebox_fuses", "phone_fuse2", "fusebox_fuses_on"};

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
