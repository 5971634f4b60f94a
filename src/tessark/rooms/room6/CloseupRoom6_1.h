#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room6.h"

namespace tessark::room6 {

/// The potting bench, with the watering can. The box from the bucket above lands here.
class CloseupRoom6_1 : public Closeup {
public:
    CloseupRoom6_1() : Closeup("CloseupRoom6_1") {
        placeItem(child("waterCarry_btn"), "Room6WaterC1", {595, 461},
                  {&child("water_carry"), &Room6::_instance->water_carry});
        placeCoin(child("coin1_btn"), {894, 164}, {&child("coin1")});
    }

    void catchBox() {
        show(mini_box2, Room6::_instance->mini_box2);
        placeItem(mini_box2_btn, "Room6Box2", {886, 446}, {&mini_box2, &Room6::_instance->mini_box2});
    }

private:
    Clip& mini_box2 = child("mini_box2");
    Clip& mini_box2_btn = child("mini_box2_btn");
};

}  // namespace tessark::room6
