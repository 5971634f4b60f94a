#pragma once

#include "tessark/controls/View.h"

namespace tessark::room3 {

/// The wheel machine: two wheels of five lenses. Once it has power, two lenses of one colour that meet in its gate
/// light the whole room in that colour.
class WheelPuzzle : public View {
public:
    explicit WheelPuzzle(View& postBoxes);

    /// The power has come on.
    void initWheelPuzzle();

private:
    struct Wheel {
        Clip &btn, &disc, &inCloseup, &inScene;
        double step;       ///< degrees a press
        int position = 0;  ///< presses so far, modulo 5
    };

    void wheelPressed(Wheel* wheel);
    void denyRotation(Clip& disc);
    void rotateWheel(Wheel& wheel);
    void compareRotation();
    void cameToRest() { moving = false; }

    Wheel wheel1, wheel2;
    const Nodes shutters;  ///< over the gate, in each view, until a wheel first turns
    Clip& plasma_light = child("plasma_light");

    bool powered = false;
    bool moving = false;
};

}  // namespace tessark::room3
