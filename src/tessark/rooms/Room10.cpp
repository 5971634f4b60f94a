/*
 * Registers and builds the saloon scene, switches the container's side steam, and closes the views
 * over the closeups one at a time.
 */
#include "tessark/rooms/Room10.h"

#include "tessark/FXSounds.h"
#include "tessark/rooms/room10/CloseupRoom10_1.h"
#include "tessark/rooms/room10/CloseupRoom10_2.h"
#include "tessark/rooms/room10/CloseupRoom10_3.h"
#include "tessark/rooms/room10/CloseupRoom10_4.h"
#include "tessark/rooms/room10/CloseupRoom10_5.h"

namespace tessark {

using namespace room10;

void Room10::registerClasses(stage::Registry& classes) {
    registerLevel<Room10, CloseupRoom10_1, CloseupRoom10_2, CloseupRoom10_3, CloseupRoom10_4, CloseupRoom10_5>(classes,
                                                                                                               10);
}

Room10::Room10() : Level(10, 5, 5) {
    _instance = this;
    init();
    stopSideSteam();
}

void Room10::startSideSteam() {
    for (Clip* steam : container.sideSteam) startSteam(*steam, 0.6);
}

void Room10::stopSideSteam() {
    for (Clip* steam : container.sideSteam) stopSteam(*steam);
}

bool Room10::closeInnerView() {
    // closeup() aborts if its class was not built, so the closeups named here must exist before
    // the first back press.
    auto& piano = closeup<CloseupRoom10_2>();
    auto& gramophone = closeup<CloseupRoom10_4>();
    // If closePanel() closed something, the rest is skipped, so that one press does not close two
    // views.
    return closeup<CloseupRoom10_1>().closePanel() ||
           hideFirstShown({piano.compassPzl, piano.secretComp, &closeup<CloseupRoom10_3>().controlMechanism,
                           &gramophone.handlePopup, &gramophone.gramophonePzl});
}

void Room10::disposeRoom() {
    // The sound is stopped by its name, as the room holds no handle to it.
    FXSounds::doStop("Train");
}

}  // namespace tessark
