/*
 * Keeps the best coin count per level and the total derived from it. init() copies the saved
 * record, and levelComplete() merges in the coins of the level just played; both then recount the
 * total. Writing the result back to the save is left to others.
 */
#include "tessark/Model.h"

#include <algorithm>

#include "tessark/save/SaveLoadGame.h"

namespace tessark {

Model::LevelState Model::levelState = nothingCompleted();

const std::array<std::string_view, Model::NUMBER_OF_LEVELS> Model::videoIds{
    "level-01", "level-02", "level-03", "level-04", "level-05", "level-06", "level-07", "level-08",
    "level-09", "level-10", "level-11", "level-12", "level-13", "level-14", "level-15",
};

void Model::init() {
    levelState = SaveLoadGame::data.levelState;
    collectedCoinsInLevel = 0;
    countTotalCoins();
}

void Model::levelComplete(int level) {
    if (level < 1 || level > NUMBER_OF_LEVELS) return;
    int& best = levelState[level - 1];
    // Capped at what the level hides: 5 collected in level 2 count as 3. Finishing with 0 still
    // beats NOT_COMPLETED (-1), which is how the level becomes completed.
    best = std::max(best, std::min(collectedCoinsInLevel, coinsIn(level)));
    countTotalCoins();
}

void Model::countTotalCoins() {
    totalCoins = 0;
    // Levels not completed hold -1 and must not lower the sum.
    for (const int coins : levelState) totalCoins += std::max(coins, 0);
}

// Searches from the end, so gaps do not matter: with levels 1 and 4 completed it returns 4.
int Model::getLastCompleteLevel() {
    int level = NUMBER_OF_LEVELS;
    while (level > 0 && levelState[level - 1] == NOT_COMPLETED) --level;
    return level;
}

}  // namespace tessark
