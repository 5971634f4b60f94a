#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room11/UnlockPuzzle.h"

namespace tessark::room11 {

/// The harbour master's locker. Behind its tile lock lie a knife and the letters with the route.
class CloseupRoom11_2 : public Closeup {
public:
    CloseupRoom11_2();

    void doorUnlockComplete();

    /// Turns the tiles of the lock on the door, here and on the quay, as the lock's own view has them.
    void showTiles(const std::vector<Clip*>& tiles);

    UnlockPuzzle& unlockPzl = addInner<UnlockPuzzle>(*this);
    View& lettersPopup = addInner<View>("Room11LettersPopup");

private:
    void takeKnife();

    Clip& cover_btn = child("cover_btn");
    Clip& cover1_closed = child("cover1_closed");
    Clip& unlock_puzzle = child("unlock_puzzle");
    Clip& knife = child("knife");
};

}  // namespace tessark::room11
