/*
 * Declares a closeup that serves as the LockedDoor of its terrarium lock, passing itself to the
 * puzzle and redrawing the small lock on each update. The desk needs no unlocking and has its own
 * view.
 */
#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room14/CactusCloseup.h"
#include "tessark/rooms/room14/MagnifierPuzzle.h"
#include "tessark/rooms/room14/UnlockPuzzle.h"

namespace tessark::room14 {

/// The desk with the magnifier stand, and the terrarium door with its lamp lock.
class CloseupRoom14_4 : public Closeup, public LockedDoor {
public:
    CloseupRoom14_4();

    Clip& photo = child("photo");
    Clip& stand_magnifier = child("stand_magnifier");
    UnlockPuzzle& unlockPuzzle2 = addInner<UnlockPuzzle>(*this);
    // Null until sitAtDesk first runs; cactusCloseup likewise waits for enterTerrarium, so test
    // either pointer before use.
    MagnifierPuzzle* magnifierPuzzle = nullptr;
    CactusCloseup* cactusCloseup = nullptr;

private:
    void unlockPuzzleUpdate() override { unlockPuzzle2.drawInto(unlockBitmap); }
    void doorUnlockComplete() override;
    void enterTerrarium();
    void sitAtDesk();

    Clip& desk_btn = child("desk_btn");
    Clip& terrarium_btn = child("terrarium_btn");
    Clip& door_closed = child("door_closed");
    Clip& door_closed_lock = child("door_closed_lock");
    Clip& door_open_combo = child("door_open_combo");
    Clip& cover = child("cover");
    // Declared after cover and unlockPuzzle2 because the plan points at both, and members are
    // initialised from top to bottom.
    Miniature& unlockBitmap = make<Miniature>(*this, Miniature::Plan{.scale = {0.101, 0.1},
                                                                     .size = {122, 120},
                                                                     .position = {932, 365},
                                                                     .rotation = 7,
                                                                     .under = {&cover, &unlockPuzzle2}});
};

}  // namespace tessark::room14
