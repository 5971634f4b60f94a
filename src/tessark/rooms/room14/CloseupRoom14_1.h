/*
 * Declares a closeup that is also the LockedDoor of its own lock puzzle: it hands itself to the
 * puzzle and answers through the two overrides. The lock is built with the closeup, while the
 * views behind the doors wait until they are visited.
 */
#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room14/ExitDoorCloseup.h"
#include "tessark/rooms/room14/LabCloseup.h"
#include "tessark/rooms/room14/UnlockPuzzle.h"

namespace tessark::room14 {

/// The lab door with its lamp lock, and the tower door, which is the way out.
class CloseupRoom14_1 : public Closeup, public LockedDoor {
public:
    CloseupRoom14_1();

    // Starts the opening of the tower door: the view closes after one second and the door opens
    // half a second later.
    void acidUsed();

    // The mixing machine, as it is seen through the lab door.
    Clip& bottles_machine = child("bottles_machine");
    Clip& cup_empty = child("cup_empty");
    Clip& cup_full = child("cup_full");
    Clip& acid_bottle_full = child("acid_bottle_full");
    Clip& machine_end_state = child("machine_end_state");

    UnlockPuzzle& unlockPuzzle1 = addInner<UnlockPuzzle>(*this);
    // This and labCloseup stay null until their buttons are first pressed.
    ExitDoorCloseup* exitCloseup = nullptr;
    LabCloseup* labCloseup = nullptr;
    bool unlock1Complete = false;

private:
    void unlockPuzzleUpdate() override { unlockPuzzle1.drawInto(unlockBitmap); }
    void doorUnlockComplete() override;
    void enterLab();
    void approachTowerDoor();
    void leaveTowerDoor();
    void openTowerDoor();

    Clip& lab_btn = child("lab_btn");
    Clip& exit_btn = child("exit_btn");
    Clip& combo_closed = child("combo_closed");
    Clip& lab_door_closed = child("lab_door_closed");
    Clip& cover = child("cover");
    Clip& tower_door_closed = child("tower_door_closed");
    Clip& acid = child("acid");
    // Must stay below cover and unlockPuzzle1, whose addresses the plan takes. The puzzle is thus
    // built first, and unlockPuzzleUpdate may not run until this member exists too.
    Miniature& unlockBitmap = make<Miniature>(*this, Miniature::Plan{.scale = {0.103, 0.104},
                                                                     .size = {124, 125},
                                                                     .position = {166, 355},
                                                                     .rotation = -7,
                                                                     .under = {&cover, &unlockPuzzle1}});
};

}  // namespace tessark::room14
