/*
 * One button loads the machine with funnel, rope and petrol, then starts it. The machine drives
 * aside while its smoke follows, and this frees the container's door, which a first press opens
 * and a later one enters.
 */
#include "tessark/rooms/room8/CloseupRoom8_3.h"

#include "tessark/FXSounds.h"
#include "tessark/effects/smoke8/SmokeEffect8.h"
#include "tessark/rooms/Room8.h"

namespace tessark::room8 {

CloseupRoom8_3::CloseupRoom8_3() : Closeup("CloseupRoom8_3") {
    onPress(machine_btn, &CloseupRoom8_3::loadMachine);
}

void CloseupRoom8_3::loadMachine() {
    Room8& room = *Room8::_instance;
    if (useItem("Room8Funnel")) {
        sound("SnapClean");
        show(funnel, room.funnel);
    } else if (useItem("Room8Rope")) {
        // The rope may go on before or after the petrol. A press uses one item at most, because
        // the branches exclude each other.
        sound("Film");
        show(rope, room.container_tied);
        hide(room.container_not_tied);
    } else if (funnel.visible() && useItem("Room8Tube")) {
        // The funnel is tested first, so without it the tube is not even tried and stays with the
        // player.
        sound("Water");
        show(child("machine.petrol"));
        petrolLoaded = true;
    }
    if (petrolLoaded && rope.visible()) nextPress(machine_btn, &CloseupRoom8_3::startMachine);
}

void CloseupRoom8_3::startMachine() {
    FXSounds::doPlay(ENGINE_SOUND, 0, 9999);
    Node& smoke = add<SmokeEffect8>();
    smoke.moveTo({560, 373});
    machine_btn.raise();
    offPress(machine_btn);
    drive(&smoke);
    // The drive lasts 11 seconds with its delay, so the door is freed while the machine is still
    // rolling.
    after(5, &CloseupRoom8_3::freeDoor);
}

void CloseupRoom8_3::drive(Node* smoke) {
    const auto move = [this](Node& part) -> stage::Tween& { return tween(part, 10).delay(1); };
    move(machine).x(295);
    // The target is relative to the smoke's present place, so it must be placed before this call:
    // 560 becomes 782.
    move(*smoke).x(smoke->x() + 222);
    move(child("machine.wheel1")).rotation(450);
    // The four tweens share delay and length, so the end of this one stands for the end of the
    // whole drive.
    move(child("machine.wheel2")).rotation(450).then(&CloseupRoom8_3::park, smoke);
}

void CloseupRoom8_3::park(Node* smoke) {
    Room8& room = *Room8::_instance;
    FXSounds::doStop(ENGINE_SOUND);
    hide(room.funnel, room.container_tied);
    show(room.machine_parked);
    tween(*smoke, 3).alpha(0).then([smoke] { smoke->destroy(); });
}

void CloseupRoom8_3::freeDoor() {
    hide(machine_btn, Room8::_instance->door_closed);
    onPress(door_btn, &CloseupRoom8_3::openDoor);
}

void CloseupRoom8_3::openDoor() {
    sound("snapWood");
    tween(child("door_closed"), 1.5).x(336);
    show(Room8::_instance->door_open);
    nextPress(door_btn, &CloseupRoom8_3::enterContainer);
}

void CloseupRoom8_3::enterContainer() {
    containerCloseup.raise();
    openInner(containerCloseup);
}

}  // namespace tessark::room8
