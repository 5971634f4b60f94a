#pragma once

#include "tessark/effects/Flyer.h"

namespace tessark {

/// A leaf of the glasshouse, which falls anywhere between straight down and straight right.
class Leaf6 : public Flyer {
public:
    static constexpr Kind KIND{
        .slowest = 2, .fastest = 5, .firstHeading = 90, .lastHeading = 0, .flightTicks = 600, .looks = 2};

    explicit Leaf6(const stage::Layout& layout) : Flyer(layout, KIND) {}
};

}  // namespace tessark
