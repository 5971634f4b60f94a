#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room10 {

class CloseupRoom10_4;

/// The gramophone's motor: the handle is fitted here and cranked until the spring is home.
class HandlePopup : public View {
public:
    explicit HandlePopup(CloseupRoom10_4& host);

private:
    void fitHandle();
    void wind(double step);

    CloseupRoom10_4& main;
    Clip& handle_btn = child("handle_btn");
    Clip& handle = child("handle");
    Clip& spring = child("spring");
    Clip& coil = child("coil");
    Clip& gear1 = child("gear1");
    Clip& gear2 = child("gear2");
    Clip& gear3 = child("gear3");
    Clip& gear4 = child("gear4");
    Turn crank{*this, handle, Smoothed{}};
};

}  // namespace tessark::room10
