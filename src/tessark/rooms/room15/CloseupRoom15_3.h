#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"

namespace tessark::room15 {

/// The winch's controls. With the key turned and the shaft coupled, the lever hauls the airship in.
class CloseupRoom15_3 : public Closeup {
public:
    CloseupRoom15_3();

    bool schaftPuzzleComplete = false;

private:
    static constexpr Rect TRACK{488, 123, 0, 244};

    void placeKey();
    void activateControls();
    void playDenySound() { sound("Deny"); }
    void checkComplete();
    void startAirshipPull();

    Clip& key_btn = child("key_btn");
    Clip& key_off = child("key_off");
    Clip& lever = child("lever");
    Slide pull{*this, lever, TRACK};
};

}  // namespace tessark::room15
