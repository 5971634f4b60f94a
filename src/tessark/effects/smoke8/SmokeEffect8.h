#pragma once

#include "tessark/effects/Smoke.h"

namespace tessark {

/// An engine's exhaust: a fast puff on every tick.
class SmokeEffect8 : public Smoke {
public:
    SmokeEffect8() : Smoke({.puff = "SmokePuff8", .interval = 0, .drifts = true, .rise = 3, .fade = 0.01}) {}
};

}  // namespace tessark
