#include "stage/TileGrid.h"

namespace stage {

Rect toRect(platform::PixelRect pixels) {
    const auto real = [](int value) { return static_cast<double>(value); };
    return {real(pixels.x), real(pixels.y), real(pixels.width), real(pixels.height)};
}

platform::PixelRect toPixels(Rect rect) {
    if (rect.empty()) return {};
    const auto edge = [](double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); };
    return {edge(rect.x), edge(rect.y), edge(rect.right()) - edge(rect.x), edge(rect.bottom()) - edge(rect.y)};
}

TileGrid::TileGrid(platform::Size size, int tileSize)
    : size_(size),
      tileSize_(tileSize),
      rows_((size.height + tileSize - 1) / tileSize, std::vector<char>((size.width + tileSize - 1) / tileSize)) {}

void TileGrid::mark(platform::PixelRect rect) {
    const int right = std::min(rect.x + rect.width, size_.width), bottom = std::min(rect.y + rect.height, size_.height);
    for (int row = std::max(rect.y, 0) / tileSize_; row * tileSize_ < bottom; ++row) {
        for (int column = std::max(rect.x, 0) / tileSize_; column * tileSize_ < right; ++column) rows_[row][column] = 1;
    }
}

void TileGrid::unmark(platform::PixelRect rect) {
    const int right = rect.x + rect.width, bottom = rect.y + rect.height;
    for (int row = std::max(rect.y + tileSize_ - 1, 0) / tileSize_; row * tileSize_ < size_.height; ++row) {
        if (std::min((row + 1) * tileSize_, size_.height) > bottom) break;
        for (int column = std::max(rect.x + tileSize_ - 1, 0) / tileSize_; column * tileSize_ < size_.width; ++column) {
            if (std::min((column + 1) * tileSize_, size_.width) > right) break;
            rows_[row][column] = 0;
        }
    }
}

std::vector<platform::PixelRect> TileGrid::patches() const {
    std::vector<platform::PixelRect> patches;
    for (int y = 0; const auto& row : rows_) {
        const int height = std::min(tileSize_, size_.height - y);
        for (auto run = std::ranges::find(row, 1); run != row.end();) {
            const auto end = std::find(run, row.end(), 0);
            const int x = static_cast<int>(run - row.begin()) * tileSize_;
            const int width = std::min(static_cast<int>(end - row.begin()) * tileSize_, size_.width) - x;
            const auto above = std::ranges::find_if(patches, [&](const platform::PixelRect& patch) {
                return patch.x == x && patch.width == width && patch.y + patch.height == y;
            });
            if (above == patches.end()) {
                patches.push_back({x, y, width, height});
            } else {
                above->height += height;
            }
            run = std::find(end, row.end(), 1);
        }
        y += tileSize_;
    }
    return patches;
}

}  // namespace stage
