#pragma once

#include <limits>

#include "stage/Geometry.h"

// The two ways in which a move of the pointer turns something. `arm` is the pointer's offset from the pivot; on a
// move its fractions are cut off. Angles are degrees clockwise.

namespace tessark {

/// The part swings round towards the pointer, by a share of the angle between them.
struct Following {
    double offset = 0;  ///< the part's rotation when its handle points right
    double factor = 1;

    double step(stage::Point arm, double rotation) const {
        return stage::wrapDegrees(arm.truncated().angle() + offset - rotation) * factor;
    }
};

/// The part turns as far as the pointer goes round it, wherever it was grabbed. Each step is blended with the one
/// before, which gives the part some weight.
struct Smoothed {
    double factor = 1;
    double limit = std::numeric_limits<double>::infinity();  ///< of the carried step, either way
    double remembered = 0;                                   ///< the angle that the next move is measured from

    void press(stage::Point arm) { remembered = arm.angle(); }

    /// Blends a move into the carried step, and gives the turn that this asks for.
    double step(stage::Point arm, double& carried) const {
        const double change = arm.truncated().angle() - remembered;
        carried = (change + carried) / 2;
        if (std::abs(change) > 180) {
            carried -= std::copysign(180, change);  // across the seam: half of the 360 that the angle jumped
        } else {
            carried = (change + carried) / 2;
        }
        carried = std::clamp(carried, -limit, limit);
        return carried * factor;
    }

    /// A move that is not accepted leaves the next to be measured from the same angle.
    void accept(stage::Point arm) { remembered = arm.truncated().angle(); }
};

}  // namespace tessark
