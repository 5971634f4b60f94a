#pragma once

#include <string>
#include <string_view>

namespace tessark {

/// Something happened to an item of the inventory.
struct InventoryEvent {
    static constexpr std::string_view ITEM_COLLECTED = "itemCollected";
    static constexpr std::string_view ITEM_SELECTED = "itemSelected";
    static constexpr std::string_view ITEM_DESELECTED = "itemDeselected";
    static constexpr std::string_view ITEMS_COMBINED = "itemsCombined";

    std::string_view type;
    struct {
        std::string itemId{};
        std::string itemId1{};  ///< of a combination: the item that was selected
        std::string itemId2{};  ///< and the one that was tapped
    } data;
};

}  // namespace tessark
