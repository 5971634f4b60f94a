#pragma once

#include "tessark/effects/Flyer.h"

namespace tessark {

/// An autumn leaf, blown across the yard from the left.
class Leaf : public Flyer {
public:
    static constexpr Kind KIND{
        .slowest = 2, .fastest = 5, .firstHeading = 1.8, .lastHeading = 18, .flightTicks = 600, .looks = 2};

    explicit Leaf(const stage::Layout& layout) : Flyer(layout, KIND) {}
};

}  // namespace tessark
