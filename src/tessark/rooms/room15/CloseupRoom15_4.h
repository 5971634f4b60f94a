#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Miniature.h"
#include "tessark/rooms/room15/CompassPuzzle.h"

namespace tessark::room15 {

/// Aboard the airship: the mooring rope, the compass, and the lever that ends the game.
class CloseupRoom15_4 : public Closeup {
public:
    CloseupRoom15_4();

    void compassSet();

    /// Puts the compass away, and says whether it was shown.
    bool closeCompass();

private:
    void cutRope();
    void showCompassPuzzle();
    void compassPuzzleUpdate() { compassBitmap.redraw(compassPzl2, {&compassPzl2.disabler}); }
    void room15Complete();

    Clip& rope_btn = child("rope_btn");
    Clip& compass_btn = child("compass_btn");
    Clip& lever_btn = child("lever_btn");
    CompassPuzzle& compassPzl2 = addInner<CompassPuzzle>(*this);
    Miniature& compassBitmap = make<Miniature>(
        *this, Miniature::Plan{.scale = {0.35, 0.35}, .size = {420, 420}, .position = {370, 230}, .under = {}});
    bool ropeCut = false;
    bool compassPuzzleComplete = false;
};

}  // namespace tessark::room15
