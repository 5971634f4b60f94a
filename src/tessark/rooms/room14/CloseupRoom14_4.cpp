/*
 * Leads from two buttons to the terrarium and the desk. The terrarium button opens the lock puzzle
 * until doorUnlockComplete clears the lock away here and in the scene; after that it opens the
 * cactus view.
 */
#include "tessark/rooms/room14/CloseupRoom14_4.h"

#include "tessark/rooms/Room14.h"

namespace tessark::room14 {

CloseupRoom14_4::CloseupRoom14_4() : Closeup("CloseupRoom14_4") {
    unlockPuzzle2.configurationOne();
    unlockPuzzle2.drawInto(unlockBitmap);
    onPress(terrarium_btn, [this] { openInner(unlockPuzzle2); });
    onPress(desk_btn, &CloseupRoom14_4::sitAtDesk);
}

void CloseupRoom14_4::doorUnlockComplete() {
    Room14& room = *Room14::_instance;
    sound("Click");
    hide(unlockPuzzle2, door_closed_lock, door_closed, cover, unlockBitmap);
    hide(room.combo_right_door, room.door_right_closed);
    show(door_open_combo, room.combo_right_open, child("door_open"), room.door_right_open);
    nextPress(terrarium_btn, &CloseupRoom14_4::enterTerrarium);
}

void CloseupRoom14_4::enterTerrarium() {
    // Made only once the door is open and then reused, so the cactus view keeps its state between
    // visits.
    if (!cactusCloseup) cactusCloseup = &add<CactusCloseup>();
    openInner(*cactusCloseup);
}

void CloseupRoom14_4::sitAtDesk() {
    if (!magnifierPuzzle) magnifierPuzzle = &add<MagnifierPuzzle>(*this);
    magnifierPuzzle->raise();
    openInner(*magnifierPuzzle);
}

}  // namespace tessark::room14
