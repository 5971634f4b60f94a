/*
 * Keeps the two conditions that drive the cogs, steam and belt, and turns the cogs on each tick
 * once there is steam.
 */
#include "tessark/rooms/Room12.h"

#include "tessark/Animation.h"
#include "tessark/rooms/room12/CloseupRoom12_1.h"
#include "tessark/rooms/room12/CloseupRoom12_2.h"
#include "tessark/rooms/room12/CloseupRoom12_3.h"
#include "tessark/rooms/room12/CloseupRoom12_4.h"
#include "tessark/rooms/room12/CloseupRoom12_5.h"

namespace tessark {

using namespace room12;

void Room12::registerClasses(stage::Registry& classes) {
    registerLevel<Room12, CloseupRoom12_1, CloseupRoom12_2, CloseupRoom12_3, CloseupRoom12_4, CloseupRoom12_5>(classes,
                                                                                                               12);
}

Room12::Room12() : Level(12, 5, 5) {
    _instance = this;
    init();
}

void Room12::putBelt() {
    show(belt);
    hasBelt = true;
}

void Room12::startSteam() {
    hasSteam = true;
    arrow.setRotation(-30);
    show(spin_small);
    // updateRotation reads hasBelt afresh on each tick, so the belt may go on before or after the
    // steam.
    onTick(&Room12::updateRotation);
}

void Room12::openHatch() {
    sound("DoorSciFi");
    Animation::fadeIn(door_open);
    Animation::fadeOut(floor_door_closed);
    // This runs Level::goBack, so it also clicks, and Room::goBack follows only if no puzzle was
    // there to hide.
    goBack();
}

bool Room12::closeInnerView() {
    // The second closeup is asked only if the first had nothing to hide.
    return closeup<CloseupRoom12_1>().hidePuzzles() || closeup<CloseupRoom12_4>().hidePuzzles();
}

void Room12::stopMainEffects() {
    waves.stop();
    hide(waves);
}

void Room12::startMainEffects() {
    waves.play();
    show(waves);
}

void Room12::updateRotation() {
    cogAngles.advance(hasBelt);
    cogs.turnTo(cogAngles);
    spin_big.setVisible(hasBelt);  // the big cogs turn only through the belt
}

}  // namespace tessark
