#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room12 {

class CloseupRoom12_4;

/// The floor hatch. The cast key is its spindle and the handle its wheel, which draws back the four bolts.
class Hatch : public View {
public:
    explicit Hatch(CloseupRoom12_4& host);

private:
    static constexpr double GEARING = 0.6;
    static constexpr double OPEN_ANGLE = 125;

    void btnClicked();
    void drawBolts(double step);

    CloseupRoom12_4& main;
    Clip& btn = child("btn");
    Clip& roundBase = child("roundBase");
    Clip& key = child("roundBase.key");
    Clip& wheel = child("wheel");
    const std::vector<Clip*> poles = numbered("pole", 4);
    Turn turn{*this, wheel, Smoothed{.factor = GEARING}};
};

}  // namespace tessark::room12
