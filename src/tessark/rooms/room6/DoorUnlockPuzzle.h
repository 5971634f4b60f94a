#pragma once

#include <deque>

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room6 {

class CloseupRoom6_6;

/// The door's lock. Each bracket puts one dial on it, and the three must point as they do in the painting.
class DoorUnlockPuzzle : public View {
public:
    explicit DoorUnlockPuzzle(CloseupRoom6_6& host);

private:
    static constexpr int DIALS = 3;

    void mountBracket();
    void snapDial(int dial);

    CloseupRoom6_6& main;
    Clip& lock_btn = child("lock_btn");
    const std::vector<Clip*> dials = numbered("s", DIALS);
    std::deque<Turn> turns;

    /// The notch at which each dial was last let go.
    std::array<int, DIALS> currentCombo{};
};

}  // namespace tessark::room6
