#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"
#include "tessark/rooms/room10/ControlMechanism.h"

namespace tessark::room10 {

/// The stage: two curtains, the exit door and its winch.
class CloseupRoom10_3 : public Closeup {
public:
    CloseupRoom10_3();

    /// Lifts the door, here and in the scene, by the degrees that the winch has turned.
    void updateDoor(double progress);
    void doorIsOpen();

    Clip& door_mechanism = child("door_mechanism");
    ControlMechanism& controlMechanism = addInner<ControlMechanism>(*this);

private:
    /// Once it is pulled beyond `mark` it runs on to `openX` by itself.
    struct Curtain {
        Slide slide;
        double mark;
        double openX;
    };

    void pullCurtain(Curtain* curtain, Clip* inScene, Point way);
    void leave();

    Clip& door = child("door");
    Clip& exitBtn = child("exitBtn");
    Curtain curtain1{{*this, child("curtain1"), {-288, 309, 350, 0}}, 20, -150};
    Curtain curtain2{{*this, child("curtain2"), {1154, 309, 360, 0}}, 1191, 1379};
};

}  // namespace tessark::room10
