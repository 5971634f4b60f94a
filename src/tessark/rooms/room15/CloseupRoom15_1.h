#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room15/CraneCloseup.h"
#include "tessark/rooms/room15/LightControlsCloseup.h"

namespace tessark::room15 {

/// The crane and the two tower lights.
class CloseupRoom15_1 : public Closeup {
public:
    CloseupRoom15_1();

    /// Blinks the large light and then the small one, which takes 14 seconds, and switches the telescope on.
    void turnLightsOn();
    void showPlatformLifted();

    LightControlsCloseup& lightsControl = addInner<LightControlsCloseup>(*this);
    CraneCloseup& craneCloseup = addInner<CraneCloseup>(*this);

private:
    struct Light {
        Clip& glow;
        double volume;
        int blinkCount = 0;
    };

    void showLightControls() { openInner(lightsControl); }
    void showCraneCloseup() { openInner(craneCloseup); }
    void animateLight(Light* light);
    void fadeOutLight(Light* light);
    void restoreEventListeners();

    Clip& light_btn = child("light_btn");
    Clip& crane_btn = child("crane_btn");
    Light large{child("large_light"), 1};
    Light small{child("small_light"), 0.4};
};

}  // namespace tessark::room15
