#pragma once

#include <array>

#include "tessark/controls/View.h"

namespace tessark::room13 {

class CloseupRoom13_5;

/// The safe's code lock: four wheels, each rolled on by its button.
class DigitsPuzzle2 : public View {
public:
    using Combo = std::array<int, 4>;

    explicit DigitsPuzzle2(CloseupRoom13_5& host);

private:
    Clip& shownDigit(int field);
    void roll(int field);
    void rolled(Clip* gone);

    static constexpr Combo correctCombo{9, 7, 4, 8};

    CloseupRoom13_5& main;
    const std::vector<Clip*> fields = numbered("digits", 4);
    Combo currentCombo{};
    bool takesPresses = true;
};

}  // namespace tessark::room13
