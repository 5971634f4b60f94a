#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room14.h"

namespace tessark::room14 {

/// The photo, caught behind the bars of the air vent.
class CloseupRoom14_5 : public Closeup {
public:
    CloseupRoom14_5() : Closeup("CloseupRoom14_5") { onPress(photo_btn, &CloseupRoom14_5::pullOut); }

private:
    void pullOut() {
        if (!useItem("Room14Tweezers")) return;
        giveItem("Room14Photo", {518, 195});  // into the slot that the tweezers have left
        hide(photo1, photo2, Room14::_instance->photo1, Room14::_instance->photo2);
    }

    Clip& photo1 = child("photo1");
    Clip& photo2 = child("photo2");
    Clip& photo_btn = child("photo_btn");
};

}  // namespace tessark::room14
