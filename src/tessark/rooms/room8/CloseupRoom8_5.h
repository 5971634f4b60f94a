#pragma once

#include "tessark/Closeup.h"

namespace tessark::room8 {

class ToolBoxLock;

/// The tool locker, with the petrol and the rope in it. Its lock cannot be worked in the dark.
class CloseupRoom8_5 : public Closeup {
public:
    CloseupRoom8_5();

    /// The lamp has come on.
    void lightUp();
    void puzzleComplete();

    /// Takes the lock off the view, and says whether it was on it.
    bool hidePuzzles();

private:
    void showLock();
    void drawLockAsLeft();
    void swingDoorOpen();
    void takeTube();

    Clip& locker_btn = child("locker_btn");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");
    Clip& puzzle_frame = child("puzzle_frame");
    Clip& petrol_tube = child("petrol_tube");
    Clip& rope = child("rope");
    ToolBoxLock* lockPuzzle = nullptr;
};

}  // namespace tessark::room8
