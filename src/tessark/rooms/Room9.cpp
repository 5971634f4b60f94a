#include "tessark/rooms/Room9.h"

#include "tessark/rooms/room9/Beacon.h"
#include "tessark/rooms/room9/Boxes.h"
#include "tessark/rooms/room9/DigSpots.h"
#include "tessark/rooms/room9/Wreck.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

using namespace room9;

namespace {
/// The items that show a pop-up while they are selected, with the index of its closeup.
constexpr std::pair<const char*, int> POP_UPS[] = {
    {"Room9Box3", 5}, {"Room9Box1", 6}, {"Room9Box2", 7}, {"Room9Map", 8}};
}  // namespace

void Room9::registerClasses(stage::Registry& classes) {
    registerLevel<Room9, CloseupRoom9_1, CloseupRoom9_2, CloseupRoom9_3, CloseupRoom9_4, CloseupRoom9_5, CloseupRoom9_6,
                  CloseupRoom9_7, CloseupRoom9_8, CloseupRoom9_9>(classes, 9);
}

Room9::Room9() : Level(9, 9, 5) {
    _instance = this;
    init();
    listen(Inventory::_instance->events, [this](const InventoryEvent& event) {
        if (event.type == "itemSelected") inventoryItemSelected();
        if (event.type == "itemDeselected") inventoryItemDeselected();
    });
    onClick(child("exit_btn"), &Room9::gotoExit);
    Inventory::addItem("Room9Map", 0, 0, true);
}

void Room9::goBack() {
    if (!closeAllPopUps()) return Level::goBack();
    sound("Click");
    Inventory::deselectItem(false);
}

bool Room9::closeInnerView() {
    auto& hull = closeup<CloseupRoom9_1>();
    auto& door = closeup<CloseupRoom9_4>();
    if (hideFirstShown({&hull.ship_hatch, &hull.cabinCloseup.trunkUnlockPzl, &hull.cabinCloseup}) ||
        hideMetalDetectorPuzzle())
        return true;
    if (hideFirstShown({&door.exitCloseup.lock_closeup})) return true;
    if (hideFirstShown({&door.exitCloseup})) return !door.directOpen;
    return hideFirstShown({&closeup<CloseupRoom9_5>().chestUnlockPzl});
}

void Room9::removeMetalDetector() {
    if (closeup<CloseupRoom9_3>().boxIsFound && closeup<CloseupRoom9_4>().boxIsFound &&
        closeup<CloseupRoom9_5>().boxIsFound) {
        removeItem("Room9DetectorCharged");
    }
}

void Room9::removeShovel() {
    if (closeup<CloseupRoom9_3>().boxIsDug && closeup<CloseupRoom9_4>().boxIsDug &&
        closeup<CloseupRoom9_5>().boxIsDug) {
        removeItem("Room9Shovel");
    }
}

void Room9::startMainEffects() {
    if (beacon_light.visible()) light.play();
}

void Room9::gotoExit() {
    if (over()) return;
    openCloseup(3);
    auto& door = closeup<CloseupRoom9_4>();
    door.exitCloseup.show();
    door.directOpen = true;
}

void Room9::inventoryItemSelected() {
    if (over()) return;
    closeAllPopUps();
    for (const auto& [type, index] : POP_UPS) {
        if (!selected(type)) continue;
        addBackButton();
        addChild(*closeups[index]);
    }
    if (!selected("Room9DetectorCharged")) hideMetalDetectorPuzzle();
}

void Room9::inventoryItemDeselected() {
    closeAllPopUps();
    hideMetalDetectorPuzzle();
}

bool Room9::closeAllPopUps() {
    bool anyOpen = false;
    for (const auto& [type, index] : POP_UPS) {
        anyOpen |= closeups[index]->parent() != nullptr;
        closeups[index]->removeFromParent();
    }
    if (anyOpen && currentCloseup == -1) removeBackButton();
    return anyOpen;
}

bool Room9::hideMetalDetectorPuzzle() {
    return hideFirstShown({&closeup<CloseupRoom9_3>().metalDetectorPzl, &closeup<CloseupRoom9_4>().metalDetectorPzl,
                           &closeup<CloseupRoom9_5>().metalDetectorPzl});
}

}  // namespace tessark
