#pragma once

#include <array>
#include <map>

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room7 {

class LibraryCloseup;

/// The order in which the dial must reach the pins. A pin is known by its position: 1 to 11 on the right, -1 to -11 on
/// the left.
struct PinOrder {
    static constexpr std::array correctCombo{1, 2, 3,  4,  -1, -2,  -3,  -4, -5, -6, 5,
                                             6, 7, -7, -8, -9, -10, -11, 8,  9,  10, 11};

    enum class Pick { nothing, taken, wrong };

    /// The dial stands at a position. A wrong pick starts the order afresh.
    Pick reach(int position);
    bool complete() const { return counter == std::ssize(correctCombo); }

    int counter = 0;
    int previousPosition = 0;
};

/// The safe's dial: swung to and fro, it draws in the pins that it passes.
class SafePuzzle : public View {
public:
    explicit SafePuzzle(LibraryCloseup& host);

private:
    struct Pin {
        Clip* clip;
        Point home;
    };

    void installDial();
    void checkRingPosition();
    void tweenTarget(int position);
    void resetPuzzle();
    void returnRing();
    void stopRotate();

    LibraryCloseup& main;
    Clip& dial_btn = child("dial_btn");
    Clip& ring = child("ring");
    Turn dial{*this, ring, Smoothed{}};
    std::map<int, Pin> pins;
    PinOrder order;
};

}  // namespace tessark::room7
