#pragma once

#include "tessark/controls/View.h"

namespace tessark::room4 {

class CloseupRoom4_5;

/// The door's lock: five strips of digits, each pushed on by its own button.
class LockPuzzle : public View {
public:
    explicit LockPuzzle(CloseupRoom4_5& host);

private:
    using Combo = std::array<int, 5>;

    static constexpr Combo correctCombo{7, 9, 3, 8, 2};
    static constexpr double zeroX = 466;  ///< where a strip stands when it shows 0
    static constexpr double increment = 57;

    void advance(int strip);

    CloseupRoom4_5& main;
    const std::vector<Clip*> buttons = numbered("b", 5);
    const std::vector<Clip*> strips = numbered("m", 5);

    Combo currentCombo{};
    bool moving = false;
};

}  // namespace tessark::room4
