#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/room5/Blinker.h"

namespace tessark::room5 {

class CloseupRoom5_4;

/// The two fan levers. Without power they fall back; with it they stay on.
class ControlsCloseup : public View {
public:
    explicit ControlsCloseup(CloseupRoom5_4& main);

    struct Lever {
        Clip &btn, &off, &offInScene, &onInCloseup;
        bool on = false;  ///< for good, as opposed to being about to fall back
    };
    Lever lever1, lever2;

    void startLightBlinking() { alarm.start(); }
    void powerUp();

private:
    void pull(Lever* lever);
    void fallBack(Lever* lever);

    bool powered = false;
    Clip& light_red1 = child("light_red1");
    Clip& light_red2 = child("light_red2");
    Blinker alarm{*this, {&light_red1, &light_red2}, [this] { return visible(); }};
};

}  // namespace tessark::room5
