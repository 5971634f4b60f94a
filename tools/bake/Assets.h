#pragma once

#include <map>

#include "Workshop.h"
#include "stage/Layout.h"

namespace bake {

struct BakedAssets {
    std::map<fs::path, stage::Layout> layouts;    ///< by source file
    std::map<std::string, std::string> pictures;  ///< WebP, by id
};

/// Checks the SVG files and bakes those that are assets. Throws one ContentError for the faults of all.
BakedAssets bakeAssets(const std::vector<fs::path>& files, const Workshop& workshop);

}  // namespace bake
