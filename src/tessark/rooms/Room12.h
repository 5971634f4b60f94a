#pragma once

#include <algorithm>

#include "tessark/rooms/Level.h"
#include "tessark/rooms/room12/CogTrain.h"

namespace tessark {

namespace room12 {

/// The lift's gate folds as it slides: its latch stile rides with the part, and the lattice between the latch and the
/// lift's post squeezes up, so that the gate never leaves the lift's frame.
class FoldingGate {
public:
    explicit FoldingGate(Clip& gate) : gate(gate), lattice(gate.child("fold")), closedX(gate.x()) {}

    void fold() {
        constexpr double WIDTH = 348;
        const double folded = std::clamp((closedX - gate.x()) / gate.scaleX(), 0.0, WIDTH - 40);
        lattice.setX(folded);
        lattice.setScale((WIDTH - folded) / WIDTH, 1);
    }

private:
    Clip& gate;
    Clip& lattice;
    double closedX;
};

}  // namespace room12

/// Machine Room. A key cast in the furnace opens the jail under the floor. The belt, wood and matches found there set
/// the cogs turning, and the cogs drive the lift.
class Room12 : public Level {
public:
    static inline Room12* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room12();

    void putBelt();
    void startSteam();
    void openHatch();

    bool hasSteam = false;
    bool hasBelt = false;
    room12::CogAngles cogAngles;

    // What the closeups change in the scene.
    Clip& boiler_closed = child("boiler_closed");
    Clip& boiler_open = child("boiler_open");
    Clip& wood = child("wood");
    Clip& fire = child("fire");
    Clip& vent_glow = child("vent_glow");
    Clip& water_bucket = child("water_bucket");
    Clip& casting_tool = child("casting_tool");
    Clip& cast_machine_open = child("cast_machine_open");
    Clip& casting_lever_on = child("casting_lever_on");
    Clip& handle_off = child("floor_door_closed.handle_off");
    Clip& lift_handle = child("lift_handle");
    Clip& lift_gate = child("lift_gate");
    room12::FoldingGate liftGate{lift_gate};

private:
    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;
    void updateRotation();

    Clip& belt = child("belt");
    Clip& arrow = child("arrow");
    Clip& floor_door_closed = child("floor_door_closed");
    Clip& door_open = child("door_open");
    Clip& waves = child("waves");
    Clip& spin_small = child("spin_small");
    Clip& spin_big = child("spin_big");
    room12::CogTrain cogs{*this};
};

namespace room12 {

inline Room12& scene() {
    return *Room12::_instance;
}

}  // namespace room12
}  // namespace tessark
