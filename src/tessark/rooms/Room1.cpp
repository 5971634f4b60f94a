/*
 * Registers and builds the yard scene, and pauses its smoke and leaves together.
 */
#include "tessark/rooms/Room1.h"

#include "tessark/effects/Flyer.h"
#include "tessark/effects/smoke/SmokeEffect.h"
#include "tessark/rooms/room1/CloseupRoom1_1.h"
#include "tessark/rooms/room1/CloseupRoom1_2.h"
#include "tessark/rooms/room1/CloseupRoom1_3.h"
#include "tessark/rooms/room1/CloseupRoom1_4.h"
#include "tessark/rooms/room1/ContainerCloseup.h"

namespace tessark {

using namespace room1;

void Room1::registerClasses(stage::Registry& classes) {
    registerLevel<Room1, CloseupRoom1_1, CloseupRoom1_2, CloseupRoom1_3, CloseupRoom1_4>(classes, 1);
    // This one has no closeup number, so registerLevel does not cover it.
    classes.add<ContainerCloseup>("Room1ContainerCloseup");
}

Room1::Room1() : Level(1, 4, 4), leaves(numbered<Flyer>("leaf", 7)), smoke(add<SmokeEffect>()) {
    // The instance is set before init(), so that code run from there can already reach the room
    // through it.
    _instance = this;
    init();
    smoke.moveTo({243, 92});
    // The smoke joined the display after the chimney; raising the chimney puts it in front again.
    child("chimney").raise();
}

bool Room1::closeInnerView() {
    return hideFirstShown({&closeup<CloseupRoom1_4>().container_closeup});
}

void Room1::pauseEffects(bool paused) {
    smoke.pause(paused);
    pauseFlyers(leaves, paused);
}

}  // namespace tessark
