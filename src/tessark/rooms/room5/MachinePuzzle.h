#pragma once

#include <deque>

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room5 {

class CloseupRoom5_4;

/// Three knobs, each with a gauge that follows when it is let go. With all three in their bands the machine has power.
class MachinePuzzle : public View {
public:
    explicit MachinePuzzle(CloseupRoom5_4& host);

private:
    void swingArrow(const Clip* knob, Clip* arrow);
    void testSolution();

    CloseupRoom5_4& main;
    std::deque<Turn> knobs;
    bool powered = false;
};

}  // namespace tessark::room5
