/*
 * Runs the exit door through one button: a press on the lock opens the inner pin puzzle, the
 * puzzle reports back through unlockPuzzleComplete, and the opened door turns the button into the
 * way out. The door's changes are made both here and on the scene's clips, so the two views agree.
 */
#pragma once

#include "tessark/rooms/Room13.h"
#include "tessark/rooms/room13/SparklingCloseup.h"
#include "tessark/rooms/room13/UnlockPuzzle.h"

namespace tessark::room13 {

/// The exit door, with its pin lock.
class CloseupRoom13_2 : public SparklingCloseup {
public:
    CloseupRoom13_2() : SparklingCloseup("CloseupRoom13_2") {
        placeItem(child("screwdriverBtn"), "Room13Screwdriver", {499, 511},
                  {&child("screwdriver"), &scene().screwdriver});
        onPress(lockBtn, [this] { openInner(doorUnlockPzl); });
    }

    void unlockPuzzleComplete() {
        sound("Click");
        hide(doorUnlockPzl);
        show(doorClosed.child("unlocked"), scene().doorLeft.child("unlocked"));
        // Until openDoor gives the button its new task half a second later, a press must not open
        // the solved puzzle again.
        offPress(lockBtn);
        after(0.5, &CloseupRoom13_2::openDoor);
    }

    UnlockPuzzle& doorUnlockPzl = addInner<UnlockPuzzle>(*this);

private:
    void openDoor() {
        sound("DoorSciFi", 0.6);
        hide(doorClosed, scene().doorLeft);
        show(child("doorOpen"), scene().child("doorLeftOpen"));
        onPress(lockBtn, [] { scene().roomReady(false); });
    }

    Clip& doorClosed = child("doorClosed");
    Clip& lockBtn = child("lockBtn");
};

}  // namespace tessark::room13
