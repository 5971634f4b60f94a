#pragma once

#include <cmath>

namespace tessark {

/// The nearest whole number. Halves go up, below zero too, which is where std::round differs: -1.5 gives -1.
inline int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// Whether a value lies inside a window, whose ends do not count.
constexpr bool strictlyBetween(double value, double low, double high) {
    return value > low && value < high;
}

/// Evenly spaced resting places along a track or round a dial, counted from 0 at `first`.
struct Notches {
    double spacing;
    double first = 0;

    int nearest(double value) const { return roundHalfUp((value - first) / spacing); }
    constexpr double at(int notch) const { return first + notch * spacing; }
};

}  // namespace tessark
