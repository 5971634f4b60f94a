#pragma once

#include <string>

#include "stage/Node.h"

namespace tessark {

/// The two short fades. Each replaces a fade still running on the item, and plays its sound, if it has one, half way.
class Animation {
public:
    /// Shows the item, from alpha 0.
    static void fadeIn(stage::Node& item, const std::string& playSound = "");

    /// The item is not hidden: at alpha 0 it still takes presses.
    static void fadeOut(stage::Node& item, const std::string& playSound = "");
};

}  // namespace tessark
