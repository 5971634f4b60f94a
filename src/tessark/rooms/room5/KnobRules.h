#pragma once

#include <array>

namespace tessark::room5 {

/// A knob of the machine runs clockwise from a stop at 0, through 180, to a stop at -115. A step may carry it a little
/// past either.
struct KnobAngle {
    double rotation;

    /// How far it has come from the first stop: 0 to 245.
    constexpr double travel() const { return rotation <= -80 ? rotation + 360 : rotation; }
    constexpr double needle() const { return travel() - 120; }
    constexpr bool canTurn(double step) const { return step > 0 ? travel() <= 245 : travel() >= 0; }
};

/// A stretch of a knob's travel, ends included.
struct Band {
    double from, to;

    constexpr bool holds(KnobAngle knob) const { return knob.travel() >= from && knob.travel() <= to; }
};

/// Where the knobs belong, as the plate under the corrosion shows it.
constexpr std::array<Band, 3> BANDS{{{200, 245}, {35, 105}, {125, 210}}};

}  // namespace tessark::room5
