#pragma once

#include "tessark/Closeup.h"

namespace tessark::room6 {

class DoorUnlockPuzzle;
class PicturePuzzle;

/// The overgrown garden door, between the tap and the painting.
class CloseupRoom6_6 : public Closeup {
public:
    CloseupRoom6_6();

    /// Shows a bracket, counted from 1, on the door's lock here and in the scene.
    void showBracket(int number);
    void doorUnlockComplete();

    /// Hides the lock or the painting, and says whether one of them showed.
    bool hidePuzzle();

private:
    void fillCarrier();
    void cutPlants();
    void openDoor();
    void openPicture();

    Clip& water_btn = child("water_btn");
    Clip& water_half_full = child("water_half_full");
    Clip& door_btn = child("door_btn");
    Clip& door_closed_no_plants = child("door_closed_no_plants");
    Clip& door_lock = child("door_lock");
    Clip& door_open = child("door_open");

    DoorUnlockPuzzle& doorPuzzle;
    PicturePuzzle* picturePzl = nullptr;
};

}  // namespace tessark::room6
