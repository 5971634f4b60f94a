#pragma once

#include <utility>

#include "tessark/Animation.h"
#include "tessark/controls/Slide.h"
#include "tessark/rooms/Room12.h"

namespace tessark::room12 {

/// The lift. The hatch's handle lies behind its gate, and its lever is the way out once the cogs turn.
class CloseupRoom12_2 : public Closeup {
public:
    CloseupRoom12_2() : Closeup("CloseupRoom12_2") {
        gate.sounds("Click").onMove(&CloseupRoom12_2::checkCurtainPosition).arm();
        onTick([this] { doorFold.fold(); });  // as it is dragged and as it runs on by itself
        placeItem(handle_btn, "Room12Handle", {637, 514}, {&child("handle"), &handle_btn, &scene().lift_handle});
    }

    /// The stove beside the lift shows what the stove's own closeup has done to it.
    void open() override {
        for (auto [here, there] : {std::pair{&wood, &scene().wood},
                                   {&fire, &scene().fire},
                                   {&boiler_closed, &scene().boiler_closed},
                                   {&boiler_open, &scene().boiler_open},
                                   {&vent_glow, &scene().vent_glow},
                                   {&water_bucket, &scene().water_bucket}}) {
            here->setVisible(there->visible());
        }
        arrow.setRotation(scene().hasSteam ? -30 : 35);
        coin.setVisible(scene().child("coin").visible());  // the shelf's coin, taken in the furnace's closeup
    }

private:
    static constexpr double SCENE_GATE_OPEN_X = 365 + 150 * 0.5;  ///< the scene draws the lift at half size

    void checkCurtainPosition() {
        if (door.x() >= 250) return;
        sound("MetalMove");
        gate.finish();
        tween(door, 1).x(150);
        scene().lift_gate.setX(SCENE_GATE_OPEN_X);
        scene().liftGate.fold();
        show(handle_btn);
        onPress(switchBtn, &CloseupRoom12_2::moveSwitch);
    }

    void moveSwitch() {
        sound("LeverPulled", 0.6);
        Animation::fadeOut(lever_off);
        offPress(switchBtn);
        after(1, &CloseupRoom12_2::checkSwitch);
    }

    void checkSwitch() {
        sound("LeverPulled", 0.6);
        if (scene().hasSteam && scene().hasBelt) {
            scene().roomReady();
        } else {
            Animation::fadeIn(lever_off);
            onPress(switchBtn, &CloseupRoom12_2::moveSwitch);
        }
    }

    Clip& door = child("door");
    Clip& handle_btn = child("handle_btn");
    Clip& switchBtn = child("switchBtn");
    Clip& lever_off = child("lever_off");
    Clip& wood = child("wood");
    Clip& fire = child("fire");
    Clip& boiler_closed = child("boiler_closed");
    Clip& boiler_open = child("boiler_open");
    Clip& vent_glow = child("vent_glow");
    Clip& water_bucket = child("water_bucket");
    Clip& arrow = child("arrow");
    Clip& coin = child("coin");
    FoldingGate doorFold{door};
    Slide gate{*this, door, {115, 58, 295, 0}};
};

}  // namespace tessark::room12
