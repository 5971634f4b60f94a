#pragma once

#include "stage/Stage.h"

namespace tessark {

/// A real number from `from` up to, but not including, `to`.
inline double randomBetween(double from, double to) {
    return from + (to - from) * stage::random();
}

}  // namespace tessark
