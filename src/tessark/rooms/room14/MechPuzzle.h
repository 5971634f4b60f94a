#pragma once

#include "tessark/controls/View.h"

namespace tessark::room14 {

class CloseupRoom14_2;

/// The lock of the box: six rings that make a star. One button turns them all, but for the opposite pair in the clamp;
/// the other moves the clamp on to the next pair.
class MechPuzzle : public View {
public:
    explicit MechPuzzle(CloseupRoom14_2& host);

private:
    void arm();
    void startMove();
    void turnRings();
    void moveClamp();
    void turnClamp();
    void openJaws();
    stage::Tween& moveJaws(double inwards);
    void check();

    CloseupRoom14_2& main;
    Clip& b1 = child("b1");
    Clip& b2 = child("b2");
    Clip& clamp = child("clamp");
    Clip& c1 = child("clamp.c1");
    Clip& c2 = child("clamp.c2");
    const std::vector<Clip*> rings = numbered("r", 6);
    int counter = 0;  ///< the clamp's place
};

}  // namespace tessark::room14
