#pragma once

#include "tessark/Closeup.h"

namespace tessark::room10 {

/// The ring puzzle on the wall, and the piano with a coin on its keys and a compartment behind its sheet music.
class CloseupRoom10_2 : public Closeup {
public:
    CloseupRoom10_2();

    // Made on first use.
    View* compassPzl = nullptr;
    View* secretComp = nullptr;

    Clip& wall_cover_closed = child("wall_cover_closed");
    Clip& bandage1 = child("bandage1");
    Clip& bandage2 = child("bandage2");
    Clip& handle = child("handle");
    Clip& piano_door_closed = child("piano_door_closed");
    Clip& piano_door_open = child("piano_door_open");
    Clip& sliders_on = child("sliders_on");
    Clip& pressure_valve1 = child("pressure_valve1");

private:
    void openRingPuzzle();
    void openPianoCover();
    void removeNotes();
    void openCompartment();

    Clip& piano_cover_btn = child("piano_cover_btn");
    Clip& secret_compartment_btn = child("secret_compartment_btn");
};

}  // namespace tessark::room10
