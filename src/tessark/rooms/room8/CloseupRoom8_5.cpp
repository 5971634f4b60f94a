/*
 * The locker stays dead until the lamp is lit. From then on its button shows the lock, which is
 * built on first use and kept, so it comes back as it was left. Solving it opens the door, and the
 * same button then yields the tube and after it the rope.
 */
#include "tessark/rooms/room8/CloseupRoom8_5.h"

#include "tessark/rooms/Room8.h"
#include "tessark/rooms/room8/ToolBoxLock.h"

namespace tessark::room8 {

CloseupRoom8_5::CloseupRoom8_5() : Closeup("CloseupRoom8_5") {}

void CloseupRoom8_5::lightUp() {
    show(child("lights_on"), child("sign"), door_closed, puzzle_frame);
    onPress(locker_btn, &CloseupRoom8_5::showLock);
}

void CloseupRoom8_5::showLock() {
    if (!lockPuzzle) lockPuzzle = &make<ToolBoxLock>(*this);
    addChild(*lockPuzzle);
}

bool CloseupRoom8_5::hidePuzzles() {
    // False covers both a lock not yet built and one already taken off. Past this test the pointer
    // is set, which drawLockAsLeft relies on.
    if (!lockPuzzle || !lockPuzzle->parent()) return false;
    lockPuzzle->removeFromParent();
    drawLockAsLeft();
    return true;
}

/// The locker's door shows the lock small.
void CloseupRoom8_5::drawLockAsLeft() {
    constexpr double SCALE = 0.34;
    puzzle_frame.child("dial").setRotation(lockPuzzle->dialAngle());
    // The pin's offset from the maze's centre is scaled down: 100 units there become 34 here.
    puzzle_frame.child("pin").moveTo((lockPuzzle->pinPlace() - Maze::CENTRE) * SCALE);
}

void CloseupRoom8_5::puzzleComplete() {
    Room8& room = *Room8::_instance;
    // This comes first so that the small lock on the door shows the solved state before the door
    // swings.
    hidePuzzles();
    sound("MetalHatch2");
    swingDoorOpen();
    hide(room.cabinet_closed_vis);
    show(petrol_tube, rope, room.petrol_tube, room.rope, room.cabinet_open_vis);
    for (Node* part : room.lockerBeside("locker_shut")) part->hide();
    for (const char* name : {"locker_open", "locker_tube", "locker_rope"}) {
        for (Node* part : room.lockerBeside(name)) part->show();
    }
    nextPress(locker_btn, &CloseupRoom8_5::takeTube);
}

/// The door turns on its hinges, with the lock on it, until it stands open on the left.
void CloseupRoom8_5::swingDoorOpen() {
    constexpr double SECONDS = 0.3;
    constexpr double HINGE_X = 584;
    tween(door_closed, SECONDS).scaleX(0).ease(Ease::quadIn).then([this] {
        hide(door_closed);
        show(door_open);
        door_open.setScale(0, 1);
        tween(door_open, SECONDS).scaleX(1).ease(Ease::quadOut);
    });
    // The frame is a separate clip, so it slides to the hinge as it narrows, in the same time as
    // the door.
    tween(puzzle_frame, SECONDS).x(HINGE_X).scaleX(0).ease(Ease::quadIn).then([this] { hide(puzzle_frame); });
}

void CloseupRoom8_5::takeTube() {
    Room8& room = *Room8::_instance;
    // If the tube is not given, nothing has changed yet and it is still shown in the locker.
    if (!giveItem("Room8Tube", {719, 380})) return;
    hide(petrol_tube, room.petrol_tube);
    for (Node* part : room.lockerBeside("locker_tube")) part->hide();
    Nodes ropes = room.lockerBeside("locker_rope");
    ropes.insert(ropes.end(), {&rope, &room.rope});
    placeItem(locker_btn, "Room8Rope", {708, 483}, ropes);
}

}  // namespace tessark::room8
