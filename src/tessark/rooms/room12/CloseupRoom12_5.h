/*
 * Shows the cogs at the angles held by the scene and takes the belt that the big ones need.
 */
#pragma once

#include "tessark/GeneralDisabler.h"
#include "tessark/rooms/Room12.h"

namespace tessark::room12 {

/// The cogs that drive the lift, and the two pulleys that lack their belt.
class CloseupRoom12_5 : public Closeup {
public:
    CloseupRoom12_5() : Closeup("CloseupRoom12_5") {
        child<GeneralDisabler>("disabler").activate();
        onPress(beltBtn, &CloseupRoom12_5::putBelt);
        onTick(&CloseupRoom12_5::update);
    }

private:
    void update() {
        // Work is skipped while the closeup is attached to nothing. The angles live in the scene,
        // so the next update puts the cogs right without any catching up.
        if (!parent()) return;
        cogs.turnTo(scene().cogAngles);
        spin_small.setVisible(scene().hasSteam);
        spin_big.setVisible(scene().hasSteam && scene().hasBelt);
    }

    void putBelt() {
        if (!useItem("Room12Belt")) return;
        sound("Whoosh");
        show(belt);
        offPress(beltBtn);
        scene().putBelt();
    }

    Clip& belt = child("belt");
    Clip& beltBtn = child("beltBtn");
    Clip& spin_small = child("spin_small");
    Clip& spin_big = child("spin_big");
    CogTrain cogs{*this};
};

}  // namespace tessark::room12
