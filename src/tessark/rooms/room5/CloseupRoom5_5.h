#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"
#include "tessark/rooms/room5/Blinker.h"

namespace tessark::room5 {

/// The crane's console, under the window on the cave. Its lever moves only once the cooling runs.
class CloseupRoom5_5 : public Closeup {
public:
    CloseupRoom5_5();

    /// True from the moment that the crane starts.
    bool submarineLowered = false;

    void showCooling();

    /// For a level that ends while the crane runs.
    void silenceCrane() const;

private:
    void removeCoinCover();
    bool tryLever();
    void leverDropped();
    void startCrane();

    Clip& coin3_btn = child("coin3_btn");
    Clip& lever = child("lever");
    Clip& lights_red = child("lights_red");
    Slide pull{*this, child("drag_btn"), lever, {503, 410, 0, 220}};
    Blinker alarm{*this, {&lights_red}};
};

}  // namespace tessark::room5
