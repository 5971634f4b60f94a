#pragma once

#include "stage/Clip.h"

namespace tessark {

/// The backdrop that the art places behind a pop-up: it dims the view below and keeps presses from it.
class GeneralDisabler : public stage::Clip {
public:
    static constexpr double targetAlpha = 0.5;

    explicit GeneralDisabler(const stage::Layout& layout);

    /// Changes the painted dimming for an even one.
    void activate();
};

}  // namespace tessark
