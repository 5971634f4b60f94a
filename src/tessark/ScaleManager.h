#pragma once

namespace tessark {

/// The stage's geometry: the 1000 by 750 units that every screen shows, and how much more this one does.
class ScaleManager {
public:
    static constexpr int baseWidth = 1000;
    static constexpr int baseHeight = 750;

    /// The x at which a room lies on the stage.
    static constexpr int baseAdjust = -167;

    /// The units that the screen shows beyond the base width, half of them on either side.
    static inline double xAdjust = 0;

    /// The screen as last measured, in pixels, lying on its long side.
    static inline int screenW = 0;
    static inline int screenH = 0;

    /// Measures the screen. One narrower than 4:3 leaves `xAdjust` as it was.
    static void calculate();

    /// Forgets all earlier measurements.
    static void reset();
};

}  // namespace tessark
