#pragma once

#include "tessark/controls/View.h"

namespace tessark::room15 {

class CloseupRoom15_2;

/// Twelve balls on three overlapping rings. The six blue ones have to be turned on to the marked places.
class SpinningUnlock : public View {
public:
    explicit SpinningUnlock(CloseupRoom15_2& host);

private:
    void btnClicked(int number);
    void rotateClicked(double degrees);
    Point snapToPoint(Point place) const;
    bool onTarget(const Clip& ball) const;
    void rotationComplete();

    CloseupRoom15_2& main;
    const std::vector<Clip*> balls = numbered("b", 12);
    const std::vector<Clip*> centres = numbered("btn", 3);
    Clip& selector = child("selector");

    std::vector<Point> points;  ///< where the balls start
    std::optional<Point> rotationPoint;
    bool canClick = true;
};

}  // namespace tessark::room15
