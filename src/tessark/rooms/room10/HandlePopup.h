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
    Turn crank{*this, handle, Smoothed{}};
};

}  // namespace tessark::room10
