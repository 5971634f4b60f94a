#pragma once

#include <fstream>

#include "playtest/Driver.h"
#include "tessark/Model.h"
#include "tessark/save/ReadWriteFile.h"

namespace test {

/// Options for a game whose save file has the first levels completed, with these coins.
inline playtest::Options withProgress(const std::vector<int>& coins, playtest::Options options = {}) {
    std::string record = R"({"levelState":[)";
    for (std::size_t i = 0; i < tessark::Model::NUMBER_OF_LEVELS; ++i) {
        record += (i == 0 ? "" : ",") + std::to_string(i < coins.size() ? coins[i] : -1);
    }
    record += "]}";
    options.machine = [record](playtest::FakeSystem& system) {
        std::ofstream(system.folder / tessark::ReadWriteFile::FILE_NAME, std::ios::binary)
            << '\0' << static_cast<char>(record.size()) << record;
    };
    return options;
}

}  // namespace test
