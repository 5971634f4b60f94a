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

    /// Fewer and larger rectangles than the patches, which still cover the marked tiles and do not overlap: each takes
    /// in bare tiles, up to a tenth of its area, wherever that joins patches. What is drawn over a rectangle costs a
    /// call to the GPU for each, and a wheel's rim would otherwise have one for each row of tiles.
    std::vector<platform::PixelRect> gathered() const;

private:
    platform::Size size_;
    int tileSize_;
    std::vector<std::vector<char>> rows_;
};

}  // namespace stage
