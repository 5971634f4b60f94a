#pragma once

#include <array>

#include "tessark/Closeup.h"

namespace tessark::room2 {

/// The door's lock: four rings of seven symbols each. A press brings a ring's next symbol under the mark.
class CloseupRoom2_2 : public Closeup {
public:
    CloseupRoom2_2();

private:
    struct Ring {
        Clip &disc, &btn;
        double jumpAngle;    ///< its last symbol shows: the next turn goes the long way round to the first
        double targetAngle;  ///< the next turn brings up the right symbol
        bool right = false;
    };

    void rotateRing(Ring* ring);
    void checkComplete();

    std::array<Ring, 4> rings{{{child("r1"), child("b1"), 36, 0},
                               {child("r2"), child("b2"), 126, 54},
                               {child("r3"), child("b3"), 18, -36},
                               {child("r4"), child("b4"), 72, 54}}};
};

}  // namespace tessark::room2
