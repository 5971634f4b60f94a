#pragma once

#include "tessark/Animation.h"
#include "tessark/Closeup.h"
#include "tessark/rooms/Room4.h"

namespace tessark::room4 {

/// The floor where the marble has been lifted: the arm of the crank lies under a plank.
class CloseupRoom4_1 : public Closeup {
public:
    CloseupRoom4_1() : Closeup("CloseupRoom4_1") {
        onPress(floor_btn, &CloseupRoom4_1::liftPlank);
        placeCoin(coin2_btn, {337, 195}, {&coin2});
    }

private:
    void liftPlank() {
        if (!useItem("room4Crawbar")) return;
        Animation::fadeOut(plank, "WoodCreak");
        hide(Room4::_instance->plank);
        placeItem(floor_btn, "room4Piece1", {536, 394}, {&tool_piece1});
    }

    Clip& floor_btn = child("floor_btn");
    Clip& plank = child("plank");
    Clip& tool_piece1 = child("tool_piece1");
    Clip& coin2 = child("coin2");
    Clip& coin2_btn = child("coin2_btn");
};

}  // namespace tessark::room4
