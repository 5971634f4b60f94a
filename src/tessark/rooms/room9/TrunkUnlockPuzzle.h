#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room9 {

class ShipCabinCloseup;

/// The trunk's lock. The key slider moves four obstacles, each at its own rate, and the bolt can pass one only while
/// its gap stands in the bolt's way.
class TrunkUnlockPuzzle : public View {
public:
    explicit TrunkUnlockPuzzle(ShipCabinCloseup& host);

private:
    void moveObstacles(Point way);
    void setBoltRange();
    void snapBolt();

    /// Whether the obstacle of that index, counted from the bolt's start, is there and stands open.
    bool isOpen(int obstacle) const;

    ShipCabinCloseup& main;
    Clip& drag_btn = child("drag_btn");
    const std::vector<Clip*> obstacles = numbered("s", 4);
    const std::vector<Clip*> gauges = numbered("g", 4);  ///< each obstacle's gap, shown at a smaller scale
    Slide keySlider{*this, child("slider1"), {319, 103, 450, 0}};
    Slide bolt{*this, drag_btn, child("slider2"), {860, 361, 40, 0}};
    int sliderPosition = 0;  ///< how many obstacles the bolt has passed
};

}  // namespace tessark::room9
