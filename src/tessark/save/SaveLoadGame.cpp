/*
 * Converts between the live settings and progress and a JSON text. Loading starts from defaults
 * and overwrites them value by value, so one bad value does not cost the others. If anything was
 * unsound, the file is marked so that the next save keeps it.
 */
#include "tessark/save/SaveLoadGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tessark/FXSounds.h"
#include "tessark/save/ReadWriteFile.h"

namespace tessark {
namespace {

using Json = nlohmann::json;

// Each reader leaves the default where the value is missing or invalid, and says whether the value was sound.

bool readNumber(const Json& value, int least, int most, int& number) {
    for (int valid = least; valid <= most; ++valid) {
        // Comparing as doubles turns down 0.5 or a huge number without a narrowing cast, while 1.0
        // passes as 1.
        if (value.is_number() && value.get<double>() == valid) {
            number = valid;
            return true;
        }
    }
    return false;
}

bool readSwitch(const Json& value, int& level) {
    return value.is_null() || readNumber(value, 0, 1, level);
}

bool readLevels(const Json& value, Model::LevelState& levels) {
    if (!value.is_array()) return value.is_null();

    bool sound = value.size() == levels.size();
    for (std::size_t i = 0; i < std::min(value.size(), levels.size()); ++i) {
        // The non-short-circuiting &= lets reading go on after a bad entry.
        sound &= readNumber(value[i], Model::NOT_COMPLETED, Model::coinsIn(1), levels[i]);
    }
    // Coins in the last level, which has none, still say that it was completed.
    levels.back() = std::min(levels.back(), Model::coinsIn(Model::NUMBER_OF_LEVELS));
    return sound;
}

bool readRecord(const std::string& text, SaveRecord& record) {
    // With exceptions off, broken text gives a discarded value, which is not an object.
    Json members = Json::parse(text, nullptr, false);
    if (!members.is_object()) return false;

    // On a missing key, operator[] inserts null, which the readers accept as sound.
    bool sound = readSwitch(members["effectsLevel"], record.effectsLevel);
    sound &= readSwitch(members["musicLevel"], record.musicLevel);
    sound &= readLevels(members["levelState"], record.levelState);
    return sound;
}

}  // namespace

void SaveLoadGame::load() {
    data = {};
    if (!readRecord(ReadWriteFile::load(), data)) ReadWriteFile::markDamaged();
}

void SaveLoadGame::save() {
    data = {FXSounds::effectsLevel, FXSounds::musicLevel, Model::levelState};
    const nlohmann::ordered_json record{
        {"effectsLevel", data.effectsLevel},
        {"musicLevel", data.musicLevel},
        {"levelState", data.levelState},
    };
    ReadWriteFile::save(record.dump());
}

}  // namespace tessark
