/*
 * Runs scene 6, whose closeups come in two kinds: indices 0 to 5 are places in the garden, and 6
 * to 8 are boxes opened by selecting their items in the inventory. A box can lie over the scene or
 * over an open place, and boxOverScene records which. The cloud runs as a chain, animateClould(),
 * cloudBurst(), cloudSettled(), with the places locked throughout.
 */
#include "tessark/rooms/Room6.h"

#include "tessark/FXSounds.h"
#include "tessark/effects/Flyer.h"
#include "tessark/rooms/room6/BoxCloseup.h"
#include "tessark/rooms/room6/CloseupRoom6_1.h"
#include "tessark/rooms/room6/CloseupRoom6_2.h"
#include "tessark/rooms/room6/CloseupRoom6_3.h"
#include "tessark/rooms/room6/CloseupRoom6_4.h"
#include "tessark/rooms/room6/CloseupRoom6_5.h"
#include "tessark/rooms/room6/CloseupRoom6_6.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

using namespace room6;

namespace {

// Shared by the scene and the places, so the haze looks equally thick in both.
constexpr double HAZE_ALPHA = 0.85;

}  // namespace

void Room6::registerClasses(stage::Registry& classes) {
    registerLevel<Room6, CloseupRoom6_1, CloseupRoom6_2, CloseupRoom6_3, CloseupRoom6_4, CloseupRoom6_5, CloseupRoom6_6,
                  CloseupRoom6_7, CloseupRoom6_8, CloseupRoom6_9>(classes, 6);
}

Room6::Room6() : Level(6, PLACES + BOXES, PLACES + BOXES), leaves(numbered<Flyer>("leaf", 8)) {
    _instance = this;
    init();
    for (int box = 0; box < BOXES; ++box) boxCloseup(box).hide();
    listen(Inventory::_instance->events, &Room6::inventoryChanged);
}

void Room6::showLampsAimed() {
    for (Clip* lamp : numbered("lamp", 3)) lamp->hide();
    for (Clip* lamp : numbered("lamp", 3, "_end_position")) lamp->show();
    hide(child("box_wheels"));
    show(child("box_wheels_end_position"));
}

// The boxes

void Room6::inventoryChanged(const InventoryEvent& event) {
    if (event.type == InventoryEvent::ITEM_SELECTED) {
        for (int box = 0; box < BOXES; ++box) {
            // An item that belongs to no box opens nothing.
            if (selected(BOX_PLANS[box].item)) openBox(box);
        }
    } else if (event.type == InventoryEvent::ITEM_DESELECTED && currentCloseup >= PLACES) {
        goBack();
    }
}

void Room6::openBox(int box) {
    // Must be read before openCloseup() makes the box the current closeup.
    boxOverScene = currentCloseup == -1;
    // Shows the chosen box and hides its siblings. Box 1, for example, is closeups[7].
    for (int other = 0; other < BOXES; ++other) boxCloseup(other).setVisible(other == box);
    openCloseup(PLACES + box);
}

/// A box is only hidden, so that the closeup under it stays open.
bool Room6::closeBox() {
    // With no box showing, false lets closeInnerView() go on to the paintings and the puzzle.
    if (!hideFirstShown({&boxCloseup(0), &boxCloseup(1), &boxCloseup(2)})) return false;
    Inventory::deselectItem(false);
    // Nothing lies under such a box, so the room returns to the state of having no closeup open.
    if (boxOverScene) {
        currentCloseup = -1;
        removeBackButton();
    }
    return true;
}

bool Room6::closeInnerView() {
    return closeBox() || closeup<CloseupRoom6_2>().hidePaintings() || closeup<CloseupRoom6_4>().hidePaintings() ||
           closeup<CloseupRoom6_6>().hidePuzzle();
}

// The magic cloud

void Room6::animateClould() {
    // Keeps a place from being opened while the cloud grows and bursts, about 7 seconds in all.
    enablePlaces(false);
    for (int place = 0; place < PLACES; ++place) {
        Clip& haze = closeups[place]->child("clould2");
        haze.show();
        haze.setAlpha(HAZE_ALPHA);
    }
    sound("MagicSpell");
    tween(clould1, 3.5).scale(22).alpha(1).then(&Room6::cloudBurst);
}

void Room6::cloudBurst() {
    FXSounds::doPlay("Cough", 0, 3);
    closeup<CloseupRoom6_5>().revealBox();
    tween(mini_box1, 3).alpha(1);
    tween(clould1, 3).scale(30).alpha(0);
    // At 3.5 seconds this is the longest of the three tweens, so clould1 has already faded out
    // when cloudSettled() hides it.
    tween(clould2, 3.5).alpha(HAZE_ALPHA).then(&Room6::cloudSettled);
}

void Room6::cloudSettled() {
    enablePlaces(true);
    hide(clould1);
}

void Room6::enablePlaces(bool enabled) {
    for (int place = 0; place < PLACES; ++place) clickables[place]->setMouseEnabled(enabled);
}

void Room6::stopMainEffects() {
    pauseFlyers(leaves, true);
}

void Room6::startMainEffects() {
    pauseFlyers(leaves, false);
}

}  // namespace tessark
