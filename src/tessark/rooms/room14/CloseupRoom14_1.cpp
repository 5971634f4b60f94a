/*
 * Works two doors. The lab door's lock puzzle calls doorUnlockComplete, after which the same
 * button leads into the lab. The tower door runs on timers from acidUsed through leaveTowerDoor to
 * openTowerDoor, which makes its button the way out of the room.
 */
#include "tessark/rooms/room14/CloseupRoom14_1.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room14.h"

namespace tessark::room14 {

CloseupRoom14_1::CloseupRoom14_1() : Closeup("CloseupRoom14_1") {
    unlockPuzzle1.configurationTwo();
    // Drawn after the configuration is set, so the miniature starts out showing the same state as
    // the puzzle.
    unlockPuzzle1.drawInto(unlockBitmap);
    onPress(lab_btn, [this] { openInner(unlockPuzzle1); });
    onPress(exit_btn, &CloseupRoom14_1::approachTowerDoor);
}

void CloseupRoom14_1::doorUnlockComplete() {
    Room14& room = *Room14::_instance;
    sound("Click");
    unlock1Complete = true;
    hide(unlockPuzzle1, combo_closed, lab_door_closed, cover, unlockBitmap);
    hide(room.door_left_closed, room.cover, room.unlockBitmap);
    show(room.combo_left_open);
    nextPress(lab_btn, &CloseupRoom14_1::enterLab);
}

void CloseupRoom14_1::enterLab() {
    // Built on the first visit and kept, so later presses return to the same view.
    if (!labCloseup) labCloseup = &add<LabCloseup>(*this);
    labCloseup->raise();
    openInner(*labCloseup);
}

void CloseupRoom14_1::approachTowerDoor() {
    if (!exitCloseup) exitCloseup = &add<ExitDoorCloseup>(*this);
    exitCloseup->raise();
    openInner(*exitCloseup);
}

void CloseupRoom14_1::acidUsed() {
    show(acid, Room14::_instance->acid);
    after(1, &CloseupRoom14_1::leaveTowerDoor);
}

void CloseupRoom14_1::leaveTowerDoor() {
    sound("Click");
    // Needs exitCloseup to exist, which approachTowerDoor sees to on the first press of the
    // button.
    exitCloseup->hide();
    offPress(exit_btn);
    after(0.5, &CloseupRoom14_1::openTowerDoor);
}

void CloseupRoom14_1::openTowerDoor() {
    Room14& room = *Room14::_instance;
    sound("DoorSciFi");
    Animation::fadeOut(tower_door_closed);
    hide(acid, room.acid);
    show(room.tower_door_open);
    onPress(exit_btn, [&room] { room.roomReady(); });
}

}  // namespace tessark::room14
