#pragma once

#include <optional>

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room13 {

class CloseupRoom13_2;

/// The exit's pin lock. A crank drives the chosen pin between twelve pairs of pistons, and each pair must be parted by
/// the right pin.
class UnlockPuzzle : public View {
public:
    explicit UnlockPuzzle(CloseupRoom13_2& host);

private:
    void placeTool();
    void selectPin(int pin);
    void resetButtonPositions();
    void updatePinPositions(double step);
    void checkPinPosition();
    void tweenPistons(int slot);
    void checkComplete();
    void resetPuzzle();
    void puzzleComplete();

    CloseupRoom13_2& main;
    Clip& toolBtn = child("toolBtn");
    Clip& rotator = child("rotator");
    Clip& centralHider = child("centralHider");
    const std::vector<Clip*> pins = numbered("track.p", 4);
    const std::vector<Clip*> buttons = numbered("b", 4);
    const std::vector<Clip*> upperPistons = numbered("u", 12);
    const std::vector<Clip*> lowerPistons = numbered("d", 12);
    Turn crank{*this, rotator, Smoothed{}};

    std::vector<double> startPositions;  ///< the buttons' home y
    std::optional<int> currentPin;
    int previousPosition = 0;  ///< the slot that was entered last
    std::size_t counter = 0;   ///< of the right piston moves in this run
};

}  // namespace tessark::room13
