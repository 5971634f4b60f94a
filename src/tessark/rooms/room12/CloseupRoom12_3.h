/*
 * Leads the stove through a fixed sequence on a single button: open, lay wood, light, shut. Each
 * step hands the button to the next with nextPress, so the current handler is the only record of
 * progress. Changes are copied to the scene, from which the lift's closeup reads them.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/rooms/Room12.h"

namespace tessark::room12 {

/// The stove under the boiler: open it, lay the wood, light it and shut it, and there is steam.
class CloseupRoom12_3 : public Closeup {
public:
    CloseupRoom12_3() : Closeup("CloseupRoom12_3") {
        placeItem(child("bucket_btn"), "Room12Bucket", {379, 563}, {&child("water_bucket"), &scene().water_bucket});
        placeCoin(coin, coin.position(), {&coin, &scene().child("coal_coin")});
        onPress(stolve_btn, &CloseupRoom12_3::openStolveDoor);
    }

    // The gate is read afresh at each opening because the lift's closeup moves it. At 440 in the
    // scene it lands at (440 - 630) / 0.46, about -413.
    void open() override {
        lift_gate.setX((scene().lift_gate.x() - 630) / 0.46);  // the scene draws the stove at 0.46 from (630, 285)
        liftGate.fold();
    }

private:
    void openStolveDoor() {
        swingDoor(true);
        nextPress(stolve_btn, &CloseupRoom12_3::placeWood);
    }

    void placeWood() {
        // Without the item the handler stays as it is, so the same step can be tried again.
        if (!useItem("Room12Wood")) return;
        sound("DropWood");
        show(wood, scene().wood);
        nextPress(stolve_btn, &CloseupRoom12_3::startFire);
    }

    void startFire() {
        if (!useItem("Room12Matches")) return;
        sound("Fire");
        Animation::fadeIn(fire);
        show(scene().fire);
        nextPress(stolve_btn, &CloseupRoom12_3::closeStolveDoor);
    }

    void closeStolveDoor() {
        swingDoor(false);
        Animation::fadeIn(vent_glow);  // the fire shows through the shut door
        show(scene().vent_glow);
        // The sequence ends here: the button goes dead, so steam is started only once.
        offPress(stolve_btn);
        scene().startSteam();
        tween(arrow, 3).rotation(330).ease(Ease::backOut).then([] { sound("PressureBalance"); });
    }

    // The closeup's doors cross-fade, while the scene's two boiler pictures switch at once and are
    // kept opposite to each other.
    void swingDoor(bool open) {
        sound("MetalHatch");
        Animation::fadeOut(open ? door_closed : door_open);
        Animation::fadeIn(open ? door_open : door_closed);
        scene().boiler_closed.setVisible(!open);
        scene().boiler_open.setVisible(open);
    }

    Clip& stolve_btn = child("stolve_btn");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");
    Clip& wood = child("wood");
    Clip& fire = child("fire");
    Clip& vent_glow = child("vent_glow");
    Clip& arrow = child("arrow");
    Clip& coin = child("coin");
    Clip& lift_gate = child("lift_gate");
    FoldingGate liftGate{lift_gate};
};

}  // namespace tessark::room12
