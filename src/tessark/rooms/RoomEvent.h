#pragma once

#include <string_view>

namespace tessark {

/// A closeup was opened, or the player went back to the scene.
struct RoomEvent {
    static constexpr std::string_view OPEN_CLOSEUP = "openCloseup";
    static constexpr std::string_view GO_BACK = "goBack";

    std::string_view type;
    struct {
        int closeupId = -1;
    } data;
};

}  // namespace tessark
