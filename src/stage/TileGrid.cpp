/*
 * Keeps one flag for each tile of a pixel area and turns the flagged tiles back into pixel
 * rectangles. Marking and unmarking round in opposite directions: a mark takes in each tile that
 * it touches, while an unmark clears just the tiles that it covers in full, so a tile that is
 * partly needed stays marked. The exact rectangles come from a scan of the rows, and the gathered
 * ones start from those and merge them as blocks. Tiles at the right and bottom edges are cut to
 * the size.
 */
#include "stage/TileGrid.h"

namespace stage {

Rect toRect(platform::PixelRect pixels) {
    const auto real = [](int value) { return static_cast<double>(value); };
    return {real(pixels.x), real(pixels.y), real(pixels.width), real(pixels.height)};
}

// Rounds the edges and not the width, so that rectangles sharing an edge still share it in pixels.
// With x 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2, a width of 2. The clamp keeps
// huge values within the range of int.
platform::PixelRect toPixels(Rect rect) {
    if (rect.empty()) return {};
    const auto edge = [](double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); };
    return {edge(rect.x), edge(rect.y), edge(rect.right()) - edge(rect.x), edge(rect.bottom()) - edge(rect.y)};
}

// The divisions round up, so that a part of a tile at the edge gets a place too: 100 pixels in
// tiles of 32 make 4 columns, the last 4 pixels wide. `tileSize` must be above 0.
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
    // Rounds up to the first tile that starts inside the rectangle: from y 10, with tiles of 32,
    // that is row 1.
    for (int row = std::max(rect.y + tileSize_ - 1, 0) / tileSize_; row * tileSize_ < size_.height; ++row) {
        // A tile that the edge cuts short needs covering only as far as the edge.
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
            // A run lengthens the patch that ends just above it only if both have the same x and
            // width; otherwise it starts a patch of its own.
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

std::vector<platform::PixelRect> TileGrid::gathered() const {
    struct Block {
        Rect rect;
        double marked;
        bool taken = false;  ///< into another
    };
    // The search looks back at a few blocks only, and gives up on a frame of confetti.
    constexpr std::size_t LOOK_BACK = 24, MOST_PATCHES = 400;
    std::vector<platform::PixelRect> exact = patches();
    if (exact.size() > MOST_PATCHES) return exact;
    std::vector<Block> blocks;
    blocks.reserve(exact.size());
    for (const platform::PixelRect& patch : exact) blocks.push_back({toRect(patch), toRect(patch).area()});

    // Each block, from the top down, joins the latest before it whose box with it is mostly marked, and that box takes
    // in wholly the blocks that it reaches. A second pass joins what the first left side by side.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t next = 0; next < blocks.size(); ++next) {
            if (blocks[next].taken) continue;
            for (std::size_t k = next; k-- > 0 && next - k <= LOOK_BACK;) {
                if (blocks[k].taken) continue;
                const Rect box = blocks[k].rect.united(blocks[next].rect);
                double marked = 0;
                bool clean = true;
                for (const Block& other : blocks) {
                    if (other.taken || other.rect.intersection(box).empty()) continue;
                    // A block that sticks out of the box would overlap it afterwards, so it rules
                    // the join out.
                    clean = clean && box.contains(other.rect);
                    marked += other.marked;
                }
                // A row of 320 by 32 over one of 288 by 32 marks 19456 of 20480 pixels and joins;
                // with 192 in place of 288 it marks 16384, under nine tenths, and does not.
                if (!clean || marked * 10 < box.area() * 9) continue;
                for (Block& other : blocks) other.taken = other.taken || box.contains(other.rect);
                // The line above has also marked this block as taken. Writing the box here brings
                // it back, and the search goes on with the larger box.
                blocks[next] = {box, marked};
            }
        }
        std::erase_if(blocks, [](const Block& block) { return block.taken; });
    }
    std::vector<platform::PixelRect> gathered;
    gathered.reserve(blocks.size());
    for (const Block& block : blocks) gathered.push_back(toPixels(block.rect));
    return gathered;
}

}  // namespace stage
