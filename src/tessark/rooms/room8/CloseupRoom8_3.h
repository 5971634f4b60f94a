#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room8/ContainerCloseup.h"

namespace tessark::room8 {

/// The machine that stands in front of the container's door. It needs petrol, poured through the funnel, and the rope
/// for a drive belt.
class CloseupRoom8_3 : public Closeup {
public:
    static constexpr const char* ENGINE_SOUND = "CarEngine";

    CloseupRoom8_3();

    ContainerCloseup& containerCloseup = addInner<ContainerCloseup>(child("key_seen"));

private:
    void loadMachine();
    void startMachine();
    void drive(Node* smoke);
    void park(Node* smoke);
    void freeDoor();
    void openDoor();
    void enterContainer();

    Clip& machine = child("machine");
    Clip& funnel = child("machine.funnel");
    Clip& rope = child("machine.rope");
    Clip& machine_btn = child("machine_btn");
    Clip& door_btn = child("door_btn");
    bool petrolLoaded = false;
};

}  // namespace tessark::room8
