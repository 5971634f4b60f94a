/*
 * Runs a level's item rack. An item enters through put, which gives it the lowest empty slot, and
 * it answers taps only once it has landed; a tap then selects, deselects or combines. The slots,
 * the current item and the highlights have to agree, so removing and deselecting change them
 * together. Coins take no slot: they raise a count in Model, and the counter's text follows when
 * the flying coin lands.
 */
#include "tessark/ui/Inventory.h"

#include "stage/Stage.h"
#include "tessark/FXSounds.h"
#include "tessark/Game.h"
#include "tessark/Main.h"
#include "tessark/Model.h"
#include "tessark/Room.h"
#include "tessark/ScaleManager.h"

namespace tessark {

namespace {

constexpr double FLIGHT_SECONDS = 0.6;
constexpr double PULSE_SECONDS = 0.2;

/// From a room x to the stage x at which a coin takes off: a little to the right of where it lay.
constexpr int COIN_ADJUST = -155;
constexpr Point COIN_LANDING{115, 23};

// A type without a layout in the package is reported and refused, so put neither creates an item
// for it nor uses up a slot.
bool hasPicture(const std::string& type) {
    stage::Stage& stage = stage::Stage::current();
    if (stage.package.layout(type)) return true;
    stage.reportMissing("item " + type);
    return false;
}

// With no room present the level does not count as over, and the buttons keep working.
bool levelIsOver() {
    return Room::instance && Room::instance->over();
}

}  // namespace

Inventory::Inventory() : Clip("Inventory") {
    // Set before the combinations are defined, because defineCombination is static and writes
    // through it.
    _instance = this;
    coin1.hide();
    clearBGs();

    onClick(options, &Inventory::openOptions);
    onClick(help, &Inventory::openHelp);
    help.setVisible(Main::showWalkthrough);

    defineCombination("room1PipeNoLever", "room1Handle", {"room1Pipe"});
    defineCombination("room4Piece1", "room4Screw", {"room4Tool"});
    defineCombination("Room9Detector", "Room9Battery", {"Room9DetectorCharged"});
    defineCombination("Room14InjectorFull", "Room14BottleEmpty", {"Room14BottleFull"});
}

Inventory::~Inventory() {
    // If a newer rack has registered itself already, its entry must survive the end of this one.
    if (_instance == this) _instance = nullptr;
}

// Items

Point Inventory::slotCentre(int slot) {
    // Slot 0 is centred at (138, 102) and slot 4 at (138, 582), since 102 + 120 * 4 = 582.
    return {slotStartX, slotStartY + 1.0 * slotHeight * slot};
}

InventoryItem* Inventory::addItem(const std::string& type, int x, int y, bool instant) {
    return _instance->put(type, {1.0 * x + ScaleManager::baseAdjust, 1.0 * y}, instant);
}

/// `from` is a place on the stage.
InventoryItem* Inventory::put(const std::string& type, Point from, bool instant) {
    // The search for null yields the lowest empty slot. When there is none it yields SLOTS, which
    // is no valid index, so that case has to return before `items` is written.
    const int slot = static_cast<int>(std::ranges::find(items, nullptr) - items.begin());
    if (slot == SLOTS || !hasPicture(type)) return nullptr;

    InventoryItem* item = items[slot] = &add<InventoryItem>(type, slot);
    if (instant) {
        item->moveTo(slotCentre(slot));
        itemLanded(item);
    } else {
        // The item is a child of the rack, so the place on the stage is made relative to the rack.
        item->moveTo(from - position());
        tween(*item, FLIGHT_SECONDS).position(slotCentre(slot)).ease(Ease::linear).then(&Inventory::itemLanded, item);
        FXSounds::doPlay("Collect");
    }
    // For a flying item this goes out at take-off, before the item can be tapped.
    events.send({InventoryEvent::ITEM_COLLECTED, {.itemId = type}});
    return item;
}

void Inventory::itemLanded(InventoryItem* item) {
    onPress(*item, &Inventory::itemTapped, item);
}

void Inventory::removeItemOfType(const std::string& type) {
    for (InventoryItem*& item : items) {
        if (!item || item->type != type) continue;
        // The selection has to be dropped along with its item, or currentItem would point to a
        // destroyed one.
        if (item == currentItem) currentItem = nullptr;
        highlights[item->slot]->hide();
        item->destroy();
        item = nullptr;
    }
}

int Inventory::getItemPosition(const std::string& type) const {
    for (const InventoryItem* item : items) {
        if (item && item->type == type) return item->slot;
    }
    return -1;
}

// Selecting and combining

void Inventory::enable(bool flag) {
    _instance->enabled = flag;
}

void Inventory::itemTapped(InventoryItem* item) {
    if (!enabled) return;
    // Select only shows the new highlight, so the old one has to go first.
    clearBGs();
    FXSounds::doPlay("Click", 0, 0, 0.5);

    if (item == currentItem) {
        deselectItem();
    } else if (!currentItem || !combine(*currentItem, *item)) {
        // The selection moves straight over when the two do not fit: no ITEM_DESELECTED is sent
        // for the item it leaves.
        select(*item);
    }
}

void Inventory::select(InventoryItem& item) {
    highlights[item.slot]->show();
    currentItem = &item;
    events.send({InventoryEvent::ITEM_SELECTED, {.itemId = item.type}});
}

std::string Inventory::getSelectedType() {
    return _instance && _instance->currentItem ? _instance->currentItem->type : "na";
}

void Inventory::deselectItem(bool notify) {
    if (_instance->currentItem && notify) {
        // Sent before the selection is cleared, so listeners still get this item from
        // getSelectedType.
        _instance->events.send({InventoryEvent::ITEM_DESELECTED, {.itemId = getSelectedType()}});
    }
    _instance->currentItem = nullptr;
    _instance->clearBGs();
}

void Inventory::clearBGs() {
    for (Clip* highlight : highlights) highlight->hide();
}

void Inventory::defineCombination(const std::string& item1, const std::string& item2,
                                  const std::vector<std::string>& resultItem) {
    // Storing both orders lets combine do with one lookup, whichever item was selected first.
    // Defining a pair again replaces its results.
    _instance->combinations[{item1, item2}] = resultItem;
    _instance->combinations[{item2, item1}] = resultItem;
}

/// Says whether the two fit together.
bool Inventory::combine(const InventoryItem& selected, const InventoryItem& tapped) {
    const auto found = combinations.find({selected.type, tapped.type});
    if (found == combinations.end()) return false;

    // These names belong to the table's key, not to the two items, so they are still valid for the
    // event after the items are destroyed.
    const auto& [first, second] = found->first;
    const Point from = (tapped.position() + position()).truncated();
    removeItemOfType(first);
    removeItemOfType(second);
    // The slots of both items are empty by now, so up to two results fit even into a rack that was
    // full.
    for (const std::string& result : found->second) put(result, from, false);
    events.send({InventoryEvent::ITEMS_COMBINED, {.itemId1 = first, .itemId2 = second}});
    return true;
}

// Coins

void Inventory::collectCoin(int x, int y) {
    // The count rises before the flight starts; coinLanded shows whatever the total is by then.
    ++Model::collectedCoinsInLevel;
    FXSounds::doPlay("CollectCoin", 0, 0, 0.4);
    _instance->flyCoin({1.0 * x + COIN_ADJUST, 1.0 * y});
}

void Inventory::flyCoin(Point from) {
    coin1.show();
    coin1.moveTo(from - position());
    tween(coin1, FLIGHT_SECONDS).position(COIN_LANDING).ease(Ease::linear).then(&Inventory::coinLanded);
}

void Inventory::coinLanded() {
    coin1.hide();
    coinCounter.setText(std::to_string(Model::collectedCoinsInLevel));
    tween(coin2, PULSE_SECONDS).scale(1.25).then([this] { tween(coin2, PULSE_SECONDS).scale(1); });
}

// Buttons

void Inventory::addBlocker(Node& blocker, Node& selector, int slot) {
    for (Node* part : {&blocker, &selector}) {
        addChild(*part);
        part->moveTo(slotCentre(slot));
    }
    // The two parts were added last and would cover the buttons, so these are raised above them
    // again.
    help.raise();
    options.raise();
}

void Inventory::openOptions() {
    if (levelIsOver()) return;
    Main::_instance->showOptionsMenu();
    FXSounds::doPlay("Click");
}

void Inventory::openHelp() {
    if (levelIsOver()) return;
    Game::_instance->showHelp();
    FXSounds::doPlay("Click");
}

}  // namespace tessark
