#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room1.h"

namespace tessark::room1 {

/// The pipe that somebody has left lying in the yard.
class CloseupRoom1_2 : public Closeup {
public:
    CloseupRoom1_2() : Closeup("CloseupRoom1_2") {
        placeItem(pipe, "room1PipeNoLever", {690, 345}, {&pipe, &Room1::_instance->pipe1});
        placeCoin(coin3, {894, 165}, {&coin3});
    }

private:
    Clip& pipe = child("pipe");
    Clip& coin3 = child("coin3");
};

}  // namespace tessark::room1
