#pragma once

#include "tessark/rooms/room9/TrunkUnlockPuzzle.h"

namespace tessark::room9 {

/// Inside the wreck: a coin behind a board, and the detector in a locked trunk.
class ShipCabinCloseup : public View {
public:
    ShipCabinCloseup();

    void unlockPuzzleComplete();

    TrunkUnlockPuzzle& trunkUnlockPzl = addInner<TrunkUnlockPuzzle>(*this);

private:
    void moveBoard();
    void openTrunk();

    Clip& board_btn = child("board_btn");
    Clip& trunk_btn = child("trunk_btn");
};

}  // namespace tessark::room9
