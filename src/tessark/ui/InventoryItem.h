#pragma once

#include "stage/Clip.h"

namespace tessark {

/// An item in a slot: the picture named like its type, centred over an area that takes the taps.
class InventoryItem : public stage::Node {
public:
    InventoryItem(std::string itemType, int slotIndex);

    const std::string type;
    const int slot;
    stage::Clip& clickArea = add<stage::Clip>("ClickArea");
};

}  // namespace tessark
