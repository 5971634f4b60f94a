#pragma once

#include <array>

namespace tessark::room4 {

/// One spring of the panel. It winds while its button is held, and from the first release on it also runs down.
/// Lengths are hundredths of a unit, so that a band that lands exactly on a bound is exactly on it.
struct Spring {
    /// How far the lever and the coil turn, in degrees, and how far the band moves.
    struct Motion {
        double lever = 0;
        double coil = 0;
        int band = 0;
    };

    struct Build {
        int rest;
        int lowerBound;
        int upperBound;
        Motion winding;    ///< in a tick
        Motion unwinding;  ///< in a tick
    };

    static constexpr std::array<Build, 4> BUILDS{{
        {250'00, 125'00, 222'00, {-5.2, 10.08, -369}, {0.70, -1.13, 41}},
        {396'00, 265'00, 370'00, {-4.4, 8.40, -400}, {0.55, -1.05, 50}},
        {548'00, 415'00, 523'00, {-3.6, 6.56, -448}, {0.45, -0.82, 56}},
        {696'00, 560'00, 670'00, {-4.2, 6.60, -390}, {0.28, -0.44, 39}},
    }};

    Build build;
    Motion gone{};  ///< since it was at rest
    bool winding = false;
    bool unwinding = false;

    int band() const { return build.rest + gone.band; }
    bool running() const { return winding || unwinding; }

    void letGo() {
        winding = false;
        unwinding = true;
    }

    /// Runs for a tick. False when the band is found past a bound: the spring has slipped.
    [[nodiscard]] bool tick() {
        if (unwinding) {
            if (band() > build.upperBound) return false;
            move(build.unwinding);
        }
        if (winding) {
            if (band() < build.lowerBound) return false;
            move(build.winding);
        }
        return true;
    }

    void move(const Motion& step) { gone = {gone.lever + step.lever, gone.coil + step.coil, gone.band + step.band}; }
};

}  // namespace tessark::room4
