#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room2.h"

namespace tessark::room2 {

/// The clockmaker's bench: both hands are still in his case, and a rock keeps his drawings from the wind.
class CloseupRoom2_3 : public Closeup {
public:
    CloseupRoom2_3() : Closeup("CloseupRoom2_3") {
        Room2& scene = *Room2::_instance;
        offer("rock", "room2Rock", scene.rock);
        offer("arrow1", "Arrow1", scene.arrow1);
        offer("arrow2", "Arrow2", scene.arrow2);
        placeCoin(coin3, coin3.position(), {&coin3, &scene.coin3});
    }

private:
    void offer(const std::string& part, const std::string& type, Node& inScene) {
        Clip& btn = child(part + "_btn");
        placeItem(btn, type, btn.position(), {&child(part), &btn, &inScene});
    }

    Clip& coin3 = child("coin3");
};

}  // namespace tessark::room2
