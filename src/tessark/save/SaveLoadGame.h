#pragma once

#include "tessark/Model.h"

namespace tessark {

/// All that outlasts a run of the game.
struct SaveRecord {
    int effectsLevel = 1;
    int musicLevel = 1;
    Model::LevelState levelState = Model::nothingCompleted();

    bool operator==(const SaveRecord&) const = default;
};

/// Turns the progress and the two sound switches into the save file's JSON and back.
class SaveLoadGame {
public:
    /// The record last loaded or saved. Its values are always in range.
    static inline SaveRecord data;

    /// Of a damaged record, keeps what is valid and takes the defaults for the rest.
    static void load();

    static void save();
};

}  // namespace tessark
