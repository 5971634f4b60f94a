/*
 * Opens the exit puzzle from the door, and takes its two reports: crankFitted and then
 * unlockComplete, after which the door opens and its button leaves the room.
 */
#include "tessark/rooms/room7/CloseupRoom7_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room7.h"

namespace tessark::room7 {

CloseupRoom7_4::CloseupRoom7_4() : Closeup("CloseupRoom7_4") {
    onPress(door_btn, [this] { openInner(exitPuzzle); });
}

void CloseupRoom7_4::open() {
    table_coin.setVisible(Room7::_instance->table_coin.visible());
}

void CloseupRoom7_4::crankFitted() {
    show(door_closed.child("crank_fitted"), Room7::_instance->door_closed.child("crank_fitted"));
}

void CloseupRoom7_4::unlockComplete() {
    // Taken off at once, so that the puzzle cannot be reopened during the half second before
    // openDoor.
    offPress(door_btn);
    after(0.5, &CloseupRoom7_4::openDoor);
}

void CloseupRoom7_4::openDoor() {
    sound("DoorSciFi");
    hide(exitPuzzle, Room7::_instance->door_closed);
    Animation::fadeIn(door_open);
    door_closed.setMouseEnabled(false);
    Animation::fadeOut(door_closed);
    onPress(door_btn, [] { Room7::_instance->roomReady(); });
}

}  // namespace tessark::room7
