#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

/// The Rooftop. Ladder and tape mend the lamp, whose light shows the locker's maze. The locker holds the petrol and the
/// rope that drive the machine away from the container, and the container holds the map.
class Room8 : public Level {
public:
    static inline Room8* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room8();

    /// Changes the scene from moonlight to lamplight.
    void turnLampOn();

    /// A part of the locker in the views beside it: beyond the lamp post in the boxes' view, and by the lit lamp.
    Nodes lockerBeside(const std::string& part);

    // What the closeups change in the scene.
    Clip& box1 = child("box1");
    Clip& box2 = child("box2");
    Clip& box3 = child("box3");
    Clip& box3_off = child("box3_off");
    Clip& suitcase_open = child("suitcase_open");
    Clip& coin1_taken = child("coin1_taken");
    Clip& ductape = child("ductape");
    Clip& ladder1 = child("ladder1");
    Clip& ladder2 = child("ladder2");
    Clip& cabinet_closed_vis = child("cabinet_closed_vis");
    Clip& cabinet_open_vis = child("cabinet_open_vis");
    Clip& petrol_tube = child("petrol_tube");
    Clip& rope = child("rope");
    Clip& funnel = child("funnel");
    Clip& container_not_tied = child("container_not_tied");
    Clip& container_tied = child("container_tied");
    Clip& machine_parked = child("machine_parked");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");

private:
    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;
    void disposeRoom() override;

    Clip& flies2 = child("flies2");
    const Nodes flyGroups{&flies2, &child("flies4"), &child("flies5"), &child("flies8"), &child("flies9")};
};

}  // namespace tessark
