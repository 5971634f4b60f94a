/*
 * Opens the digit lock from the door, and half a second after the lock reports success removes
 * panel and door, so that the next press on the door calls roomReady(false).
 */
#include "tessark/rooms/room4/CloseupRoom4_5.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room4.h"

namespace tessark::room4 {

CloseupRoom4_5::CloseupRoom4_5() : Closeup("CloseupRoom4_5") {
    onPress(door_btn, [this] { openInner(lockPzl); });
}

void CloseupRoom4_5::unlockPuzzleComplete() {
    sound("Unlock");
    after(0.5, &CloseupRoom4_5::openDoor);
}

void CloseupRoom4_5::openDoor() {
    hide(lockPzl, Room4::_instance->door_closed);
    Animation::fadeOut(door_closed);
    nextPress(door_btn, [] { Room4::_instance->roomReady(false); });
}

}  // namespace tessark::room4
