#pragma once

#include "tessark/effects/Smoke.h"

namespace tessark {

/// Steam in still air, which curls straight up and lingers.
class SmokeEffect15 : public Smoke {
public:
    SmokeEffect15()
        : Smoke({.puff = "SmokePuff15", .interval = 45, .drifts = false, .rise = 1.8, .fade = 0.005, .spin = 1}) {}
};

}  // namespace tessark
