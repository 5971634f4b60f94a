/*
 * Opens two doors with two latches that must agree: both right for the left door, both left for
 * the right one. With one latch at each end, neither door opens. The doors may be opened in either
 * order.
 */
#include "tessark/rooms/room1/CloseupRoom1_3.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room1.h"
#include "tessark/tutorial/Tutorial.h"

namespace tessark::room1 {

CloseupRoom1_3::CloseupRoom1_3() : Closeup("CloseupRoom1_3") {
    for (Latch* latch : {&upper, &lower}) {
        latch->slide.sounds("", "flashlight").onEnd(&CloseupRoom1_3::latchReleased, latch).arm();
    }
    onPress(door1.btn, &CloseupRoom1_3::openLeftDoor);
    onPress(door2.btn, &CloseupRoom1_3::openRightDoor);
}

void CloseupRoom1_3::latchReleased(const Latch* latch) {
    if (latch->atRight()) Tutorial::_instance->sliderComplete();
}

void CloseupRoom1_3::openLeftDoor() {
    if (!upper.atRight() || !lower.atRight()) return;
    openDoor(door1);
    Tutorial::_instance->leftDoorOpen();
}

void CloseupRoom1_3::openRightDoor() {
    if (upper.atLeft() && lower.atLeft()) openDoor(door2);
}

void CloseupRoom1_3::openDoor(const Door& door) {
    hide(door.closed, door.btn);
    Animation::fadeIn(door.open, "Collect");
    // While one door is still shut the latches stay armed, because it needs them at the opposite
    // end. Only the second door frees the key.
    if (door1.closed.visible() || door2.closed.visible()) return;

    upper.slide.disarm();
    lower.slide.disarm();
    hide(Room1::_instance->closed);
    placeItem(key, "room1Key", {591, 450}, {&key});
}

}  // namespace tessark::room1
