#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room15/SpinningUnlock.h"

namespace tessark::room15 {

/// The big weight, and the locked box with the bulbs and a small weight.
class CloseupRoom15_2 : public Closeup {
public:
    CloseupRoom15_2();

    void spinUnlockComplete();

    SpinningUnlock& spinUnlock = addInner<SpinningUnlock>(*this);

private:
    void showUnlockPuzzle() { openInner(spinUnlock); }
    void collectBulbs();

    Clip& unlock_btn = child("unlock_btn");
};

}  // namespace tessark::room15
