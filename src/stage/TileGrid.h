#pragma once

#include <vector>

#include "platform/Video.h"
#include "stage/Geometry.h"

namespace stage {

Rect toRect(platform::PixelRect pixels);

/// The pixels whose centres lie in a rectangle.
platform::PixelRect toPixels(Rect rect);

/// Gathers many small rectangles into a few that cover them and do not overlap.
class TileGrid {
public:
    TileGrid(platform::Size size, int tileSize);

    void mark(platform::PixelRect rect);

    /// Clears the tiles that lie wholly inside a rectangle.
    void unmark(platform::PixelRect rect);
    std::vector<platform::PixelRect> patches() const;

private:
    platform::Size size_;
    int tileSize_;
    std::vector<std::vector<char>> rows_;
};

}  // namespace stage
