#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Turn.h"
#include "tessark/rooms/room9/ShipCabinCloseup.h"

namespace tessark::room9 {

/// The wreck's hull. Turning the hatch's handle clockwise up to its mark opens the way into the cabin.
class CloseupRoom9_1 : public Closeup {
public:
    CloseupRoom9_1();

    Clip& ship_hatch = child("ship_hatch");
    ShipCabinCloseup& cabinCloseup = addInner<ShipCabinCloseup>();

private:
    void handleTurned();
    void openHull();

    Clip& hatch_btn = child("hatch_btn");
    Clip& handle = child("ship_hatch.handle");
    Turn turn{*this, handle, Smoothed{}};
};

}  // namespace tessark::room9
