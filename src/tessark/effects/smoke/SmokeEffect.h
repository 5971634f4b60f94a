#pragma once

#include "tessark/effects/Smoke.h"

namespace tessark {

/// Chimney smoke, blown to the left.
class SmokeEffect : public Smoke {
public:
    SmokeEffect() : Smoke({.puff = "SmokePuff", .interval = 45, .drifts = true, .rise = 1.5, .fade = 0.01}) {}
};

}  // namespace tessark
