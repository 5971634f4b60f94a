#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room10 {

class CloseupRoom10_2;

/// The piano's compartment: its door drops once both pins are drawn inwards.
class PianoSecretComp : public View {
public:
    explicit PianoSecretComp(CloseupRoom10_2& host);

private:
    void testDoor();

    CloseupRoom10_2& main;
    Clip& door = child("door");
    Slide pin1{*this, child("p1"), door.child("pin1"), {77, 53, 68, 0}};
    Slide pin2{*this, child("p2"), door.child("pin2"), {649, 53, -68, 0}};
    bool doorOpen = false;
};

}  // namespace tessark::room10
