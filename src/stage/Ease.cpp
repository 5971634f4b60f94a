/*
 * Maps a share of the time to a share of the way. Only the curves that start slowly are written
 * out, and mirroring them gives the others. The time is not clamped to 0 to 1.
 */
#include "stage/Ease.h"

#include <algorithm>
#include <array>

namespace stage {
namespace {

double quad(double t) {
    return t * t;
}

double strong(double t) {
    return t * t * t * t * t;
}

double back(double t, double overshoot) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for 1.70158, so the motion
    // first runs backwards.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double out(auto in, double t) {
    return 1 - in(1 - t);
}

double inOut(auto in, double t) {
    // With quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double t) {
    constexpr double overshoot = 1.70158;
    switch (ease) {
        case Ease::linear: break;
        case Ease::quadIn: return quad(t);
        case Ease::quadOut: return out(quad, t);
        case Ease::quadInOut: return inOut(quad, t);
        case Ease::strongIn: return strong(t);
        case Ease::strongOut: return out(strong, t);
        case Ease::strongInOut: return inOut(strong, t);
        case Ease::backIn: return back(t, overshoot);
        case Ease::backOut: return 1 - back(1 - t, overshoot);
        // Each half covers half the way, so it needs more swing for the same overshoot of a tenth.
        case Ease::backInOut: return inOut([](double u) { return back(u, overshoot * 1.525); }, t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // The order must match the enum, as the index found is cast to an Ease.
    constexpr std::array<std::string_view, 10> names{"linear",    "quadIn",      "quadOut", "quadInOut", "strongIn",
                                                     "strongOut", "strongInOut", "backIn",  "backOut",   "backInOut"};
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Ease>(found - names.begin());
}

}  // namespace stage
