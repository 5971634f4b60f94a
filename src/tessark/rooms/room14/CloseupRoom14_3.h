#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room14.h"

namespace tessark::room14 {

/// The magnifier, bolted into its fitting.
class CloseupRoom14_3 : public Closeup {
public:
    CloseupRoom14_3() : Closeup("CloseupRoom14_3") { onPress(magnifier_btn, &CloseupRoom14_3::unbolt); }

private:
    void unbolt() {
        if (!useItem("Room14Wrench")) return;
        giveItem("Room14Magnifier", {588, 218});  // into the slot that the wrench has left
        hide(magnifier, Room14::_instance->magnifier);
    }

    Clip& magnifier = child("magnifier");
    Clip& magnifier_btn = child("magnifier_btn");
};

}  // namespace tessark::room14
