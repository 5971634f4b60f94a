#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room4.h"

namespace tessark::room4 {

/// The luggage under the window, and the crowbar that somebody has left on a packing case.
class CloseupRoom4_2 : public Closeup {
public:
    CloseupRoom4_2() : Closeup("CloseupRoom4_2") {
        placeItem(crawbar_btn, "room4Crawbar", {842, 234}, {&crawbar, &Room4::_instance->crawbar});
    }

private:
    Clip& crawbar = child("crawbar");
    Clip& crawbar_btn = child("crawbar_btn");
};

}  // namespace tessark::room4
