/*
 * Handles the console's lever and the crane that it starts. The lever can't be dragged until the
 * room's coolingFixed is set; dropped far enough, it locks down, sets submarineLowered and starts
 * the descent. The hatch closeup reads that flag, so the hatch can be opened while the submarine
 * is still moving.
 */
#include "tessark/rooms/room5/CloseupRoom5_5.h"

#include "tessark/FXSounds.h"
#include "tessark/rooms/Room5.h"

namespace tessark::room5 {

CloseupRoom5_5::CloseupRoom5_5() : Closeup("CloseupRoom5_5") {
    placeItem(child("brush_btn"), "Room5Brush", {402, 572}, {&child("brush"), &Room5::_instance->brush});
    onPress(coin3_btn, &CloseupRoom5_5::removeCoinCover);
    pull.onlyIf([this] { return tryLever(); }).raisesView().sounds("", "flashlight");
    // A lever grabbed while it is still gliding from the last drop must lose that tween, or the
    // tween and the drag would both set its position.
    pull.onStart([this] { killTweensOf(lever); }).onEnd(&CloseupRoom5_5::leverDropped).arm();
    alarm.start();
}

void CloseupRoom5_5::showCooling() {
    hide(lights_red, child("cooling_off"));
    show(child("lights_green"));
}

void CloseupRoom5_5::removeCoinCover() {
    sound("SmallMetalCover");
    hide(child("coin_cover"), Room5::_instance->coin_cover);
    show(child("coin_cover_open"), Room5::_instance->child("coin_cover_open"));
    placeCoin(coin3_btn, {945, 475}, {&child("coin3"), &Room5::_instance->coin3});
}

bool CloseupRoom5_5::tryLever() {
    if (!Room5::_instance->coolingFixed) sound("Click");
    return Room5::_instance->coolingFixed;
}

void CloseupRoom5_5::leverDropped() {
    // The track starts at 410 and is 220 long. Dropped at 480 the lever slides back to 410;
    // dropped at 520 it goes on to the bottom and stays there.
    submarineLowered = lever.y() > 500;
    tween(lever, 0.5).y(submarineLowered ? pull.track.bottom() : pull.track.y);
    if (!submarineLowered) return;

    pull.disarm();
    hide(Room5::_instance->main_lever_off);
    show(Room5::_instance->submarine_lever_on);
    startCrane();
}

void CloseupRoom5_5::startCrane() {
    constexpr double SECONDS = 12;
    sound("LeverPulled");
    FXSounds::doPlay("Elevator", 0, 9999, 0.05);

    Clip& crane_wheel = child("crane_wheel");
    tween(crane_wheel, SECONDS).rotation(crane_wheel.rotation() + 1300);
    tween(child("crane_rope"), SECONDS).y(55);
    // The wheel, rope and submarine share one duration, so the end of this tween is the end of all
    // three and the place to stop the sound.
    tween(child("submarine"), SECONDS).y(210).then([this] {
        sound("LeverPulled");
        silenceCrane();
    });
}

void CloseupRoom5_5::silenceCrane() const {
    // Before the crane has started there is no loop to stop.
    if (submarineLowered) FXSounds::doStop("Elevator");
}

}  // namespace tessark::room5
