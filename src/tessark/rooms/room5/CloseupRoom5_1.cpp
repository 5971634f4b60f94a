/*
 * Works the locker as a chain of presses on one button, where finishing a step puts the next
 * handler in place: the cover comes off, the flashlight goes on, a find is taken. Cutting both
 * coils brings that button up. While the light is armed a hold drags the spot; dropping it on a
 * find disarms the light, so that the next press takes the find. The same changes are made in the
 * room and in the hatch closeup.
 */
#include "tessark/rooms/room5/CloseupRoom5_1.h"

#include "tessark/rooms/Room5.h"
#include "tessark/rooms/room5/CloseupRoom5_3.h"
#include "tessark/ui/Inventory.h"

namespace tessark::room5 {

CloseupRoom5_1::CloseupRoom5_1()
    : Closeup("CloseupRoom5_1"),
      coil1{child("coil1_btn"), child("coil1"), Room5::_instance->coil1_off},
      coil2{child("coil2_btn"), child("coil2"), Room5::_instance->coil2_off} {
    for (const Coil* coil : {&coil1, &coil2}) onPress(coil->btn, &CloseupRoom5_1::cutCoil, coil);
    light.raisesView().whileHeld(&CloseupRoom5_1::moveBeam).onEnd(&CloseupRoom5_1::lightDropped);
    listen(Inventory::_instance->events, [this](const InventoryEvent& event) {
        if (event.type == InventoryEvent::ITEM_DESELECTED) hideFlashlight();
    });
}

void CloseupRoom5_1::cutCoil(const Coil* coil) {
    if (!selected("Room5Clippers")) return;
    sound("UICLICK");
    // The wire's own name finds its twin in the other closeup, so both must keep the same name.
    hide(coil->btn, coil->wire, Room5::_instance->closeup<CloseupRoom5_3>().child(coil->wire.name()));
    show(coil->cutInScene);
    // Visibility is the record of what has been cut: after the first coil the other wire still
    // shows, and the clippers stay with the player.
    if (coil1.wire.visible() || coil2.wire.visible()) return;

    removeItem("Room5Clippers");
    show(box_btn);
    onPress(box_btn, &CloseupRoom5_1::removeCover);
}

void CloseupRoom5_1::removeCover() {
    Room5& room = *Room5::_instance;
    sound("closeWood");
    hide(child("box_closed"), room.closeup<CloseupRoom5_3>().child("box_closed"));
    hide(room.coil1_off, room.coil2_off, room.box2_closed);
    show(child("box_open"), room.closeup<CloseupRoom5_3>().child("box_open"), room.box2_open);
    offPress(box_btn, &CloseupRoom5_1::removeCover);
    onPress(box_btn, &CloseupRoom5_1::useFlashlight);
}

void CloseupRoom5_1::useFlashlight() {
    if (!selected("Room5Flashlight")) return;
    sound("flashlight");
    show(beam, box_contents);
    offPress(box_btn, &CloseupRoom5_1::useFlashlight);
    light.arm();
}

void CloseupRoom5_1::hideFlashlight() {
    hide(beam, box_contents);
    light.disarm();
    onPress(box_btn, &CloseupRoom5_1::useFlashlight);
}

void CloseupRoom5_1::moveBeam() {
    beam.moveTo(flashlight_mask.position());
}

void CloseupRoom5_1::lightDropped() {
    // Brings the beam to where the mask was left, so that what is lit agrees with the spot tested
    // below.
    moveBeam();
    const auto within = [this](double reach, Point spot) {
        return (flashlight_mask.position() - spot).length() < reach;
    };
    // The finds lie about 298 apart and the reaches add up to 120, so one spot can't match both. A
    // mask at (600, 230) is about 48 from the coin and counts as on it. A find already taken is
    // hidden and is passed over.
    if (coin2.visible() && within(65, {593, 182})) {
        light.disarm();
        onPress(box_btn, &CloseupRoom5_1::takeCoin);
    } else if (oil_can.visible() && within(55, {589, 480})) {
        light.disarm();
        onPress(box_btn, &CloseupRoom5_1::takeOil);
    }
}

void CloseupRoom5_1::takeCoin() {
    giveCoin({590, 182});
    offPress(box_btn, &CloseupRoom5_1::takeCoin);
    taken(coin2);
}

void CloseupRoom5_1::takeOil() {
    // If the item can't be given, the handler stays and the can remains, so a later press tries
    // again.
    if (!giveItem("Room5Oil", {590, 473})) return;
    offPress(box_btn, &CloseupRoom5_1::takeOil);
    taken(oil_can);
}

void CloseupRoom5_1::taken(Clip& find) {
    hide(find);
    if (coin2.visible() || oil_can.visible()) return light.arm();
    hideFlashlight();
    removeItem("Room5Flashlight");
}

}  // namespace tessark::room5
