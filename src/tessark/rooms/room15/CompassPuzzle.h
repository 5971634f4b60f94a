#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room15 {

class CloseupRoom15_4;

/// The airship's compass: a large wheel, an inner circle geared to it, and a knob that runs a band of ten stops.
class CompassPuzzle : public View {
public:
    explicit CompassPuzzle(CloseupRoom15_4& host);

    Clip& disabler = child("disabler");

private:
    void turnInnerCircle(double step);
    bool stopsAtBandEnd(double step);
    void moveBand(double step);
    void rotateSmallWheel();
    void checkComplete();

    CloseupRoom15_4& main;
    Clip& large_wheel = child("large_wheel");
    Clip& ic = child("ic");
    Clip& w1 = child("ic.w1");
    Clip& w2 = child("ic.w2");
    Clip& small_arrow = child("ic.w2.small_arrow");
    Clip& slider = child("slider");
    Clip& band3 = child("band3");

    Turn wheel{*this, child("b1"), large_wheel, Smoothed{}};
    Turn circle{*this, child("b2"), ic, Smoothed{}};
    Turn knob{*this, child("slider_btn"), slider, Smoothed{}};
    int sliderPosition = 0;
};

}  // namespace tessark::room15
