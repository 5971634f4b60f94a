/*
 * Runs scene 8. Turning the lamp on swaps dark art for lit art in both the scene and the second
 * closeup, the groups of flies stop and start with the main effects, and leaving the room silences
 * the third closeup's engine.
 */
#include "tessark/rooms/Room8.h"

#include "tessark/FXSounds.h"
#include "tessark/Utils.h"
#include "tessark/rooms/room8/CloseupRoom8_1.h"
#include "tessark/rooms/room8/CloseupRoom8_2.h"
#include "tessark/rooms/room8/CloseupRoom8_3.h"
#include "tessark/rooms/room8/CloseupRoom8_4.h"
#include "tessark/rooms/room8/CloseupRoom8_5.h"

namespace tessark {

using namespace room8;

void Room8::registerClasses(stage::Registry& classes) {
    registerLevel<Room8, CloseupRoom8_1, CloseupRoom8_2, CloseupRoom8_3, CloseupRoom8_4, CloseupRoom8_5>(classes, 8);
}

Room8::Room8() : Level(8, 5, 5) {
    _instance = this;
    init();
}

void Room8::turnLampOn() {
    show(child("left_light_on1"), child("left_light_on2"), container_not_tied, cabinet_closed_vis, flies2);
    hide(child("left_light_off"), child("container_dark"));
    CloseupRoom8_2& boxes = closeup<CloseupRoom8_2>();
    show(boxes.child("locker_shut"));
    hide(boxes.child("locker_dark"));
}

Room8::Nodes Room8::lockerBeside(const std::string& part) {
    // The same part is drawn in two closeups, so both copies are returned to be changed together.
    // In the first closeup it sits inside light_on: "door" would give "light_on.door".
    return {&closeup<CloseupRoom8_2>().child(part), &closeup<CloseupRoom8_1>().child("light_on." + part)};
}

bool Room8::closeInnerView() {
    if (closeup<CloseupRoom8_5>().hidePuzzles()) return true;

    ContainerCloseup& container = closeup<CloseupRoom8_3>().containerCloseup;
    // Must come before the hiding below, after which visible() could no longer tell that the
    // puzzle was open.
    if (container.syncPzl.visible()) container.syncPzl.resetSyncPuzzle();
    return hideFirstShown({&closeup<CloseupRoom8_1>().electricityPzl, &container.syncPzl, &container});
}

void Room8::stopMainEffects() {
    for (Node* flies : flyGroups) Utils::stopAndHideAllChildren(*flies);
}

void Room8::startMainEffects() {
    for (Node* flies : flyGroups) Utils::startAndHShowAllChildren(*flies);
}

void Room8::disposeRoom() {
    // Uses the closeup's own constant, so the name stopped here matches the one it declares.
    FXSounds::doStop(CloseupRoom8_3::ENGINE_SOUND);
}

}  // namespace tessark
