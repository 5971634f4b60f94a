#pragma once

#include <array>

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"
#include "tessark/rooms/room8/Maze.h"

namespace tessark::room8 {

class CloseupRoom8_5;

/// The locker's lock. The pin is slid and the dial under it turned, until the pin has been to all four ends of its
/// cross. Each end draws one bolt.
class ToolBoxLock : public View {
public:
    explicit ToolBoxLock(CloseupRoom8_5& host);

    // Where the pin and the dial come to rest.
    Point pinPlace() const { return sliderTarget; }
    double dialAngle() const { return maze.quarter() * 90; }

private:
    struct Bolt {
        Maze::Stop end;
        Clip& marker;
        Point markerWay;
        Clip& bar;
        double barWay;
        Clip& lamp;
        bool open = false;
    };

    enum class Axis { none, horizontal, vertical };

    void update();
    void startSliderDrag();
    void onMouseMove(Point way);
    void stopSliderDrag();
    void checkForComplete();
    void draw(Bolt& bolt);

    void startRotate();
    void updateRotation(double step);
    void snapDial();

    CloseupRoom8_5& host;
    Clip& slider = child("slider");
    Clip& wheel = child("wheel");
    Grab pin{*this, slider};
    Turn dial{*this, wheel, Smoothed{.factor = 0.6}};
    std::array<Bolt, 4> bolts{{
        {{2, 0}, child("s1"), {0, -36}, child("l1"), -120, child("l1.lit")},
        {{4, 2}, child("s2"), {36, 0}, child("l2"), -120, child("l2.lit")},
        {{2, 4}, child("s3"), {0, 36}, child("l3"), 120, child("l3.lit")},
        {{0, 2}, child("s4"), {-36, 0}, child("l4"), 120, child("l4.lit")},
    }};
    Maze maze;

    Maze::Stop sliderPosition;
    Point sliderTarget = sliderPosition.place();
    Axis sliderDirection = Axis::none;
    Maze::Boundaries boundaries;

    double currentRot = 0, minRot = 0, maxRot = 0;  ///< these do not wrap
    bool rotating = false;                          ///< from the press until the dial has come to rest
};

}  // namespace tessark::room8
