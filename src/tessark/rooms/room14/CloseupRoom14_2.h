/*
 * Holds the box puzzle and the letters as inner views; the puzzle is given this closeup, and
 * boxUnlockComplete starts the opening of the box.
 */
#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room14/MechPuzzle.h"

namespace tessark::room14 {

/// The workbench: the letters, and the box with the wrench and the tweezers.
class CloseupRoom14_2 : public Closeup {
public:
    CloseupRoom14_2();

    // The half second leaves the solved puzzle in view before openBox hides it.
    void boxUnlockComplete() { after(0.5, &CloseupRoom14_2::openBox); }

    MechPuzzle& mechPuzzle = addInner<MechPuzzle>(*this);
    View& lettersPopup = addInner<View>("LetterPopup");

private:
    void openBox();
    void takeWrench();

    Clip& box_btn = child("box_btn");
    Clip& box_cover_closed = child("box_cover_closed");
    Clip& mech_puzzle = child("mech_puzzle");
    Clip& wrench = child("wrench");
    Clip& tweezers = child("tweezers");
    Clip& letters_btn = child("letters_btn");
    Clip& coin1 = child("coin1");
    Clip& coin1_btn = child("coin1_btn");
};

}  // namespace tessark::room14
