#pragma once

#include <array>
#include <string_view>

namespace tessark {

/// The player's progress. Nothing inside a level is kept: a level always starts from its beginning.
class Model {
public:
    static constexpr int NUMBER_OF_LEVELS = 15;
    static constexpr int NEEDED_COINS = 42;
    static constexpr int NOT_COMPLETED = -1;

    /// For each level from the first: NOT_COMPLETED, or the most coins that it was completed with.
    using LevelState = std::array<int, NUMBER_OF_LEVELS>;

    static LevelState levelState;
    static inline int collectedCoinsInLevel = 0;
    static inline int totalCoins = 0;

    /// Each level's walkthrough at the video service.
    static const std::array<std::string_view, NUMBER_OF_LEVELS> videoIds;

    /// Takes the progress from the save record.
    static void init();

    /// Keeps `collectedCoinsInLevel` for a level, counted from 1, if it beats the best so far.
    static void levelComplete(int level);

    static void countTotalCoins();

    /// 0 when no level has been completed.
    static int getLastCompleteLevel();

    /// The state of a new game.
    static constexpr LevelState nothingCompleted() {
        LevelState state{};
        state.fill(NOT_COMPLETED);
        return state;
    }

    /// How many coins a level hides.
    static constexpr int coinsIn(int level) { return level == NUMBER_OF_LEVELS ? 0 : 3; }
};

}  // namespace tessark
