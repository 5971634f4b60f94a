#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

/// The Lobby. The floor and the sliding cabinet each hide half of a crank. The crank opens the spring panel of the box
/// in the suitcase, and the box holds the code of the door.
class Room4 : public Level {
public:
    static inline Room4* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room4();

    // What the closeups change in the scene.
    Clip& plank = child("plank");
    Clip& crawbar = child("crawbar");
    Clip& suitcase_closed = child("suitcase_closed");
    Clip& suitcase_open = child("suitcase_open");
    Clip& metal_box_closed = child("metal_box_closed");
    Clip& metal_box_open = child("metal_box_open");
    Clip& cabinet = child("case.cabinet");
    Clip& coin1 = child("coin1");
    Clip& screw = child("screw");
    Clip& door_closed = child("door_closed");

private:
    bool closeInnerView() override;
};

}  // namespace tessark
