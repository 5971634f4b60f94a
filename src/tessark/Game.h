#pragma once

#include "stage/Node.h"

namespace tessark {

class Inventory;
class Room;
class Tutorial;

/// The screen on which levels are played. For each level it builds a room, a tutorial layer over that and an inventory
/// over both, and it takes the three away while a menu lies over the game.
class Game : public stage::Node {
public:
    static inline Game* _instance = nullptr;

    /// Null while no level is played, like the inventory and the tutorial.
    static inline Room* room = nullptr;

    Game();
    ~Game() override;

    /// The number of the level started last.
    int currentRoom = 0;
    Inventory* inventory = nullptr;
    Tutorial* tutorial = nullptr;

    void gotoRoom(int n = 1);

    /// Records the level's coins and saves, at the moment of solving: the player may leave before the zoom is over.
    void levelSolved();

    /// Leaves the solved level for the level select or, after the last one, for the end screen.
    void levelComplete();

    void menuOpened();
    void allMenusClosed();

    /// Puts the room's back button on the shell. While a menu is open it waits, so that it never lies over one.
    void showBackButton(Node& button);

    void showHelp();
    void onBackBtn();

    /// Drops the level being played.
    void deactivate();

private:
    void createInventory();
    void stackLayers();

    bool underMenu_ = false;
};

}  // namespace tessark
