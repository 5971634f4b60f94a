/*
 * Watches two sliding pins and opens the compartment when both are far enough in, updating this
 * view, the closeup and the room together before the valve is offered for taking.
 */
#include "tessark/rooms/room10/PianoSecretComp.h"

#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/CloseupRoom10_2.h"

namespace tessark::room10 {

PianoSecretComp::PianoSecretComp(CloseupRoom10_2& host) : View("PianoSecretComp"), main(host) {
    for (Slide* pin : {&pin1, &pin2}) {
        pin->sounds("Click", "Click").onMove(&PianoSecretComp::testDoor).onEnd(&PianoSecretComp::testDoor).arm();
    }
}

void PianoSecretComp::testDoor() {
    // The pins approach each other, so pin1 must pass 112 upwards and pin2 must pass 616
    // downwards; a pin exactly on its limit still holds the door.
    if (doorOpen || pin1.part.x() <= 112 || pin2.part.x() >= 616) return;
    sound("closeWood");
    // Set before the pins are released, so that a further call from their onEnd stops at the first
    // test.
    doorOpen = true;
    tween(door, 0.3).y(573).ease(Ease::quadIn);
    hide(main.sliders_on, main.piano_door_closed);
    show(main.piano_door_open, main.pressure_valve1);
    Room10& room = *Room10::_instance;
    hide(room.piano_door_closed);
    show(room.piano_door_open, room.piano_valve);
    for (Slide* pin : {&pin1, &pin2}) {
        if (pin->held()) pin->release();
        pin->disarm();
    }
    placeItem(child("valve_btn"), "Room10Valve1", {697, 527},
              {&child("pressure_valve1"), &main.pressure_valve1, &room.piano_valve});
}

}  // namespace tessark::room10
