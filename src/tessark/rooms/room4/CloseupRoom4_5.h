#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room4/LockPuzzle.h"

namespace tessark::room4 {

/// The way out, held by the digit lock.
class CloseupRoom4_5 : public Closeup {
public:
    CloseupRoom4_5();

    void unlockPuzzleComplete();

    LockPuzzle& lockPzl = addInner<LockPuzzle>(*this);

private:
    void openDoor();

    Clip& door_btn = child("door_btn");
    Clip& door_closed = child("door_closed");
};

}  // namespace tessark::room4
