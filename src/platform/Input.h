#pragma once

namespace platform {

/// Something that the player or the system did between two ticks.
struct Input {
    enum class Kind {
        pointerDown,
        pointerMove,
        pointerUp,
        pointerLeft,
        backKey,  ///< Escape, or a phone's back key
        activated,
        deactivated,
    };

    Kind kind;
    double x = 0;  ///< the pointer, in pixels of System::screenSize
    double y = 0;
};

}  // namespace platform
