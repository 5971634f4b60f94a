#pragma once

#include "tessark/effects/Flyer.h"

namespace tessark {

/// A sheet of paper in a strong wind from the left.
class Paper : public Flyer {
public:
    static constexpr Kind KIND{
        .slowest = 6, .fastest = 12, .firstHeading = 1.8, .lastHeading = 18, .flightTicks = 300, .looks = 6};

    explicit Paper(const stage::Layout& layout) : Flyer(layout, KIND) {}
};

}  // namespace tessark
