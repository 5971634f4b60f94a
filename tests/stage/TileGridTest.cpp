/*
 * Marks shapes tile by tile on a grid of 40 by 30 tiles and checks the blocks that the grid
 * gathers from them. For each shape the blocks must stay within a limit in number, not overlap, be
 * at least nine tenths marked, and together cover every marked tile. A low count alone could be
 * met by one block around everything, which the nine tenths rule excludes for sparse shapes.
 */
#include "stage/TileGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace test {
namespace {

using platform::PixelRect;

constexpr int TILE = 10;
constexpr platform::Size SIZE{400, 300};

// Edges are half open: blocks that only touch do not overlap.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const PixelRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

struct Shape {
    const char* name;
    std::function<bool(int column, int row)> marked;
    std::size_t most;  ///< blocks that the gathering may leave: a disc comes in 13 patches, two in 14, a ring in 28 and
                       ///< a band in 30
};

TEST(TileGrid, GathersPatchesIntoFewBlocksThatCoverTheMarkedTilesMostlyAndDoNotOverlap) {
    // Tests the centre of the tile, hence the added 0.5.
    const auto disc = [](int column, int row, double cx, double cy, double radius) {
        return std::hypot(column + 0.5 - cx, row + 0.5 - cy) < radius;
    };
    // The checkerboard has 32 marked tiles that touch only at their corners, so its limit is one
    // block for each.
    const Shape shapes[] = {
        {"a disc", [&](int c, int r) { return disc(c, r, 15, 15, 11); }, 5},
        {"two discs far apart", [&](int c, int r) { return disc(c, r, 8, 8, 6) || disc(c, r, 30, 20, 6); }, 8},
        {"a ring", [&](int c, int r) { return disc(c, r, 20, 15, 12) && !disc(c, r, 20, 15, 9); }, 27},
        {"a diagonal band", [](int c, int r) { return std::abs(c - r) < 3; }, 29},
        {"a checkerboard", [](int c, int r) { return (c + r) % 2 == 0 && c < 8 && r < 8; }, 32},
        {"the whole grid", [](int, int) { return true; }, 1},
    };
    for (const Shape& shape : shapes) {
        stage::TileGrid grid(SIZE, TILE);
        for (int row = 0; row < SIZE.height / TILE; ++row) {
            for (int column = 0; column < SIZE.width / TILE; ++column) {
                if (!shape.marked(column, row)) continue;
                // Covers 2 to 6 across and 3 to 7 down within a tile of 10, so exactly one tile is
                // touched.
                grid.mark({column * TILE + 2, row * TILE + 3, 4, 4});
            }
        }
        const std::vector<PixelRect> blocks = grid.gathered();
        EXPECT_LE(blocks.size(), shape.most) << shape.name;

        for (std::size_t i = 0; i < blocks.size(); ++i) {
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                EXPECT_FALSE(overlap(blocks[i], blocks[j])) << shape.name << ": blocks " << i << " and " << j;
            }
            int inBlock = 0;
            for (int row = 0; row < SIZE.height / TILE; ++row) {
                for (int column = 0; column < SIZE.width / TILE; ++column) {
                    inBlock += inside(blocks[i], column * TILE, row * TILE) && shape.marked(column, row);
                }
            }
            // Kept in whole numbers: a block of 30 tiles needs 27 marked, and one of fewer than 10
            // tiles has no room for an unmarked one.
            EXPECT_GE(inBlock * 10, blocks[i].width / TILE * (blocks[i].height / TILE) * 9) << shape.name;
        }
        for (int row = 0; row < SIZE.height / TILE; ++row) {
            for (int column = 0; column < SIZE.width / TILE; ++column) {
                if (!shape.marked(column, row)) continue;
                const int x = column * TILE, y = row * TILE;
                EXPECT_TRUE(std::ranges::any_of(blocks, [&](const PixelRect& block) { return inside(block, x, y); }))
                    << shape.name << ": tile " << column << ", " << row << " is left out";
            }
        }
    }
}

}  // namespace
}  // namespace test
