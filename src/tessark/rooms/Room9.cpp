/*
 * Runs the beach scene: takes spent tools out of the inventory, shows an item's closeup while that
 * item is selected, and decides what a step back shuts. Inventory events reach selectionChanged,
 * which lays the matching closeup over whatever is open. closeInnerView takes such a pop-up away
 * before it looks at the views nested in the closeups. The three dig spots are asked as a group
 * through digSpots.
 */
#include "tessark/rooms/Room9.h"

#include "tessark/rooms/room9/BoxPopup.h"
#include "tessark/rooms/room9/CloseupRoom9_1.h"
#include "tessark/rooms/room9/CloseupRoom9_2.h"
#include "tessark/rooms/room9/DigSpots.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

using namespace room9;

namespace {

/// The map is a picture and no more.
struct CloseupRoom9_9 : Closeup {
    CloseupRoom9_9() : Closeup("CloseupRoom9_9") {}
};

/// An item, and the index of the closeup that shows while it is selected.
constexpr std::pair<std::string_view, int> POP_UPS[] = {
    {"Room9Box3", 5}, {"Room9Box1", 6}, {"Room9Box2", 7}, {"Room9Map", 8}};

std::array<DigSpot*, 3> digSpots(const Room9& room) {
    return {&room.closeup<CloseupRoom9_3>(), &room.closeup<CloseupRoom9_4>(), &room.closeup<CloseupRoom9_5>()};
}

}  // namespace

void Room9::registerClasses(stage::Registry& classes) {
    registerLevel<Room9, CloseupRoom9_1, CloseupRoom9_2, CloseupRoom9_3, CloseupRoom9_4, CloseupRoom9_5, CloseupRoom9_6,
                  CloseupRoom9_7, CloseupRoom9_8, CloseupRoom9_9>(classes, 9);
}

Room9::Room9() : Level(9, 9, 5) {
    _instance = this;
    init();
    listen(Inventory::_instance->events, &Room9::selectionChanged);
    onClick(child("exit_btn"), &Room9::gotoExit);
    Inventory::addItem("Room9Map", 0, 0, true);
}

void Room9::removeMetalDetector() {
    if (std::ranges::all_of(digSpots(*this), &DigSpot::found)) removeItem("Room9DetectorCharged");
}

void Room9::removeShovel() {
    if (std::ranges::all_of(digSpots(*this), &DigSpot::dug)) removeItem("Room9Shovel");
}

void Room9::startMainEffects() {
    if (beacon_light.visible()) light.play();
}

void Room9::gotoExit() {
    auto& cliff = closeup<CloseupRoom9_4>();
    // Closeup indices count from 0, so 3 is CloseupRoom9_4, the object that cliff refers to.
    openCloseup(3);
    cliff.exitCloseup.show();
    cliff.directOpen = true;
}

// True means that something was shut here. A nested view comes before its holder, trunkUnlockPzl
// before cabinCloseup and lock_closeup before exitCloseup, so one call peels off one layer.
bool Room9::closeInnerView() {
    if (popUpShows()) {
        closeAllPopUps();
        Inventory::deselectItem(false);
        return true;
    }
    auto& hull = closeup<CloseupRoom9_1>();
    auto& cliff = closeup<CloseupRoom9_4>();
    if (hideFirstShown({&hull.ship_hatch, &hull.cabinCloseup.trunkUnlockPzl, &hull.cabinCloseup})) return true;
    if (hideMetalDetectorPuzzle() || hideFirstShown({&cliff.exitCloseup.lock_closeup})) return true;
    // After gotoExit the exit view is hidden but the result is false, as if no inner view had been
    // open, since the player skipped the cliff closeup on the way in.
    if (hideFirstShown({&cliff.exitCloseup})) return !cliff.directOpen;
    return hideFirstShown({&closeup<CloseupRoom9_5>().chestUnlockPzl});
}

void Room9::selectionChanged(const InventoryEvent& event) {
    if (event.type == InventoryEvent::ITEM_DESELECTED) {
        if (popUpShows()) closeAllPopUps();
        hideMetalDetectorPuzzle();
    }
    if (event.type != InventoryEvent::ITEM_SELECTED) return;

    closeAllPopUps();
    for (const auto& [type, index] : POP_UPS) {
        if (event.data.itemId != type) continue;
        addChild(*closeups[index]);
        addBackButton();
    }
    if (!selected("Room9DetectorCharged")) hideMetalDetectorPuzzle();
}

bool Room9::popUpShows() const {
    return std::ranges::any_of(POP_UPS, [this](const auto& popUp) { return closeups[popUp.second]->parent() == this; });
}

void Room9::closeAllPopUps() {
    for (const auto& [type, index] : POP_UPS) closeups[index]->removeFromParent();
    // At -1 no closeup is open and the button served the pop-up alone. Otherwise it stays, to lead
    // out of the closeup beneath.
    if (currentCloseup == -1) removeBackButton();
}

bool Room9::hideMetalDetectorPuzzle() {
    return std::ranges::any_of(digSpots(*this),
                               [](DigSpot* spot) { return hideFirstShown({&spot->metalDetectorPzl}); });
}

}  // namespace tessark
