#pragma once

#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room9 {

class DigSpot;

/// The search: the beach is dragged about under the detector, whose light blinks the faster the nearer the box is.
class MetalDetectorPuzzle : public View {
public:
    /// `goal` is where the sand stands when the box lies under the detector; `spot` numbers the landmark that its
    /// badge shows.
    MetalDetectorPuzzle(DigSpot& host, Point goal, const std::vector<int>& rocks, const std::string& spot);

private:
    void update();
    void startBlinking();
    void stopBlinking();
    void stopPulses();
    void pulse();
    void fadePulse();
    void found();

    DigSpot& main;
    const Point point1;
    Clip& sand = child("sand");
    Clip& green_light = child("metal_detector.green_light");
    Clip& red_light = child("metal_detector.red_light");
    Grab pan{*this, sand};

    Point targetPosition;
    Point eased;  ///< follows the target
    bool isGreen = false;
    double blinkSpeed = 0;  ///< seconds between pulses
};

}  // namespace tessark::room9
