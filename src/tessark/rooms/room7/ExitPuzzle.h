#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room7 {

class CloseupRoom7_4;

/// The door's works: a crank draws back the bolt that lies across the lever's slot.
class ExitPuzzle : public View {
public:
    explicit ExitPuzzle(CloseupRoom7_4& host);

private:
    void installSpecialObject();
    void crankMoved(double step);
    void endDrag();

    CloseupRoom7_4& main;
    Clip& rot_btn = child("rot_btn");
    Clip& special_object2 = child("special_object2");
    Clip& sprocket = child("sprocket");
    Clip& locker = child("locker");
    Clip& lever = child("lever");
    Turn crank{*this, rot_btn, sprocket, Following{.offset = -90, .factor = 0.03}};
    Slide pull{*this, lever, {258, 79, 0, 412}};
};

}  // namespace tessark::room7
