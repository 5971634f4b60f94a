#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room5/ControlsCloseup.h"
#include "tessark/rooms/room5/LockCloseup.h"
#include "tessark/rooms/room5/MachinePuzzle.h"

namespace tessark::room5 {

/// The machine: the fan levers, the locked door over its knobs, and the corroded plate that says how to set them.
class CloseupRoom5_4 : public Closeup {
public:
    CloseupRoom5_4();

    /// Hides the panel that shows, and says whether there was one.
    bool closePanel();

    // What the panels report.
    void unlockComplete();
    void machinePuzzlecomplete();

    Clip& switch1_on = child("switch1_on");
    Clip& switch2_on = child("switch2_on");
    ControlsCloseup& controlsCloseup = addInner<ControlsCloseup>(*this);

private:
    void openControls();
    void pourOil();
    void brushRust();
    void showGreenLights();

    LockCloseup& lockCloseup = addInner<LockCloseup>(*this);
    MachinePuzzle& machinePzl = addInner<MachinePuzzle>(*this);
    Clip& lock_btn = child("lock_btn");
    Clip& hint_btn = child("hint_btn");
    Clip& oil = child("oil");
    Clip& light_red1 = child("light_red1");
    Clip& light_red2 = child("light_red2");
    Blinker alarm{*this, {&light_red1, &light_red2}};
};

}  // namespace tessark::room5
