/*
 * Builds a level in `gotoRoom`, takes it apart in `deactivate`, and lifts its layers off the
 * screen while a menu is open. One flag pairs `menuOpened` with `allMenusClosed`, so a repeated
 * call of either does nothing. Solving a level and leaving it are separate steps, the first of
 * which saves.
 */
#include "tessark/Game.h"

#include <utility>

#include "stage/Stage.h"
#include "tessark/Main.h"
#include "tessark/Model.h"
#include "tessark/Room.h"
#include "tessark/ScaleManager.h"
#include "tessark/tutorial/Tutorial.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

namespace {

constexpr int INVENTORY_WIDTH = 205;

}  // namespace

Game::Game() {
    _instance = this;
    room = nullptr;
    setName("Game");
}

Game::~Game() {
    // A newer Game may have taken over the static pointers, and they must then stay as they are.
    if (_instance != this) return;
    _instance = nullptr;
    room = nullptr;
}

void Game::gotoRoom(int n) {
    ScaleManager::calculate();
    deactivate();
    currentRoom = n;
    Model::collectedCoinsInLevel = 0;

    // The inventory comes first, because a room may give an item while it is built.
    createInventory();
    room = stage::Stage::current().classes.make<Room>(Room::className(n), *this);
    // Without a room there is no tutorial either, and `stackLayers` dereferences both.
    if (!room) return;
    room->setX(ScaleManager::baseAdjust);

    tutorial = &make<Tutorial>(*room);
    stackLayers();
    if (n == 1) tutorial->startTutorial();
}

void Game::createInventory() {
    inventory = &add<Inventory>();
    inventory->setX(ScaleManager::baseWidth - INVENTORY_WIDTH + ScaleManager::xAdjust / 2);
}

// The order sets what lies on top. The inventory was added first, so it is added again last.
void Game::stackLayers() {
    addChild(*room);
    addChild(*tutorial);
    addChild(*inventory);
}

void Game::levelSolved() {
    Model::levelComplete(currentRoom);
    Main::_instance->saveGame();
}

void Game::levelComplete() {
    if (currentRoom == Model::NUMBER_OF_LEVELS) {
        Main::_instance->showEndScreen();
        return;
    }
    const bool scrollToNext = currentRoom == Model::getLastCompleteLevel();
    Main::_instance->fromGameToLevelSelect(scrollToNext);
    stage::trace("!!! level complete " + std::to_string(currentRoom));
}

void Game::menuOpened() {
    if (!room || underMenu_) return;
    underMenu_ = true;
    room->deactivateMe();
    removeChildren();
    // The back button is a child of the shell, so removing this node's children does not reach it.
    if (room->backBtn) room->backBtn->removeFromParent();
}

void Game::allMenusClosed() {
    if (!room || !underMenu_) return;
    // Cleared first, because `showBackButton` does nothing while the flag is set.
    underMenu_ = false;
    room->activateMe();
    stackLayers();
    if (room->backBtn) showBackButton(*room->backBtn);
}

void Game::showBackButton(Node& button) {
    if (!underMenu_) Main::_instance->addChild(button);
}

void Game::showHelp() {
    if (tutorial) tutorial->showWalkthrough();
}

void Game::onBackBtn() {
    Main::_instance->showOptionsMenu();
}

void Game::deactivate() {
    underMenu_ = false;
    if (room) {
        room->dispose();
        room->removeBackButton();
        // The pointer is nulled before the room is destroyed, so code that runs during the
        // destruction finds no room.
        std::exchange(room, nullptr)->destroy();
    }
    if (tutorial) std::exchange(tutorial, nullptr)->destroy();
    if (inventory) std::exchange(inventory, nullptr)->destroy();
}

}  // namespace tessark
