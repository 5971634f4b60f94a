#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"

namespace tessark::room5 {

/// The locker that two coils of wire hold shut. Behind its cover it is dark: the flashlight's spot finds a coin and the
/// oil can, and a press takes what the spot was left on.
class CloseupRoom5_1 : public Closeup {
public:
    CloseupRoom5_1();

    /// The spot stays where it is, until the flashlight is used again.
    void hideFlashlight();

    Clip& red_light = child("red_light");

private:
    struct Coil {
        Clip &btn, &wire, &cutInScene;
    };

    void cutCoil(const Coil* coil);
    void removeCover();
    void useFlashlight();
    void lightDropped();
    void moveBeam();
    void takeCoin();
    void takeOil();
    void taken(Clip& find);

    const Coil coil1, coil2;
    Clip& box_btn = child("box_btn");
    Clip& box_contents = child("box_contents");
    Clip& coin2 = child("box_contents.coin2");
    Clip& oil_can = child("box_contents.oil_can");
    Clip& beam = child("beam");
    Clip& flashlight_mask = child("flashlight_mask");
    Slide light{*this, box_btn, flashlight_mask, {340, 60, 395, 480}};
};

}  // namespace tessark::room5
