/*
 * Runs a sliding block puzzle on a grid of five by five with one immovable cell. A drag settles on
 * one axis, moves the block between the limits its neighbours leave, and on release snaps it to a
 * cell. The cell stored in each block is what counts for collisions and for the solution; the
 * position on screen follows it. After each snap the target cells are tested, and when all are
 * filled the grabs end and the host is told.
 */
#include "tessark/rooms/room12/CastPuzzle.h"

#include <algorithm>

#include "tessark/GeneralDisabler.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/room12/CloseupRoom12_1.h"

namespace tessark::room12 {
namespace {

constexpr int gridSize = 5;
constexpr Notches COLUMNS{.spacing = 125, .first = 320};
constexpr Notches ROWS{.spacing = 125, .first = 28};
constexpr double DEAD_ZONE = 3;

constexpr Cell SINGLE{1, 1};
constexpr Cell VERTICAL{1, 2};
constexpr Cell HORIZONTAL{2, 1};

constexpr Cell FIXED{2, 2};
constexpr std::pair<Cell, Cell> START[] = {{VERTICAL, {0, 0}}, {VERTICAL, {1, 2}}, {HORIZONTAL, {1, 0}},
                                           {SINGLE, {3, 0}},   {SINGLE, {3, 2}},   {SINGLE, {4, 2}},
                                           {SINGLE, {4, 3}},   {SINGLE, {0, 4}}};
// The blocks cover eleven cells and the fixed one makes twelve, as many as are listed here, so in
// the solved state no block has a cell outside the target.
constexpr Cell TARGET[] = {{0, 0}, {2, 0}, {4, 0}, {4, 1}, {0, 2}, {2, 2},
                           {4, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {4, 4}};

// Cell {1, 2} has its corner at 320 + 125 = 445 across and 28 + 250 = 278 down.
Point cornerOf(Cell cell) {
    return {COLUMNS.at(cell.x), ROWS.at(cell.y)};
}

}  // namespace

CastBlock::CastBlock(Cell cells, Cell first) : size(cells), cell(first) {
    add<Clip>(size == SINGLE     ? "SingleBlock"
              : size == VERTICAL ? "VerticalBlock"
                                 : "HorizontalBlock")
        .moveTo({-10, -10});
    moveTo(cornerOf(cell));
}

bool CastBlock::covers(Cell other) const {
    return other.x >= cell.x && other.x < cell.x + size.x && other.y >= cell.y && other.y < cell.y + size.y;
}

CastPuzzle::CastPuzzle(CloseupRoom12_1& host) : View("CastPuzzle"), main(host) {
    child<GeneralDisabler>("disabler").activate();
    for (const auto& [size, first] : START) {
        CastBlock* block = blocks.emplace_back(&add<CastBlock>(size, first));
        block->setName("block" + std::to_string(blocks.size()));
        grabs.emplace_back(*this, *block)
            .onStart([this] { axis = Axis::none; })
            .onMove(&CastPuzzle::mouseMove, block)
            .onEnd(&CastPuzzle::snapBlock, block)
            .arm();
    }
    child("hider").raise();
}

bool CastPuzzle::filled(Cell cell, const CastBlock* ignored) const {
    return cell == FIXED ||
           std::ranges::any_of(blocks, [&](const CastBlock* block) { return block != ignored && block->covers(cell); });
}

// Testing the two end cells is enough because no block is longer than two. The block itself is
// left out, since a move by one cell may overlap the place it is leaving.
bool CastPuzzle::fits(const CastBlock& block, Cell first) const {
    const Cell last = first + block.size + Cell{-1, -1};
    const bool onGrid = first.x >= 0 && first.y >= 0 && last.x < gridSize && last.y < gridSize;
    return onGrid && !filled(first, &block) && !filled(last, &block);
}

// Goes cell by cell, so a block can't jump over another. At the start the single block at {3, 2}
// can go up to {3, 1}, below the block at {3, 0}, and down to {3, 4}.
Cell CastPuzzle::maxMovement(const CastBlock& block, Cell direction) const {
    Cell reached = block.cell;
    while (fits(block, reached + direction)) reached = reached + direction;
    return reached;
}

void CastPuzzle::mouseMove(CastBlock* block, Point way) {
    way = way.truncated();
    if (axis == Axis::none) {
        // Until the pointer has moved by more than 3 on either axis, the drag has no direction and
        // the block stays put.
        if (std::max(std::abs(way.x), std::abs(way.y)) <= DEAD_ZONE) return;
        axis = std::abs(way.y) > std::abs(way.x) ? Axis::vertical : Axis::horizontal;
        stage::killTweensOf(*block);  // it may still be settling from its last slide
        block->moveTo(cornerOf(block->cell));
    }

    const Cell along = axis == Axis::horizontal ? Cell{1, 0} : Cell{0, 1};
    // The stored cell doesn't change during a drag, so these limits stay those of the starting
    // cell. Across the axis both limits are the same, which holds the block in its row or column.
    const Point low = cornerOf(maxMovement(*block, {-along.x, -along.y}));
    const Point high = cornerOf(maxMovement(*block, along));
    const Point wanted = block->position() + way;
    block->moveTo({std::clamp(wanted.x, low.x, high.x), std::clamp(wanted.y, low.y, high.y)});
}

void CastPuzzle::snapBlock(CastBlock* block) {
    sound("Woodstump", 0.5);
    const Cell nearest{COLUMNS.nearest(block->x()), ROWS.nearest(block->y())};
    // If the nearest cell doesn't fit, the block keeps its former cell and slides back there.
    if (fits(*block, nearest)) block->cell = nearest;
    tween(*block, 0.2).position(cornerOf(block->cell));
    // The test reads the stored cells, so it needn't wait for the slide to end.
    checkComplete();
}

void CastPuzzle::checkComplete() {
    if (!std::ranges::all_of(TARGET, [this](Cell cell) { return filled(cell); })) return;
    sound("Insert");
    for (Grab& grab : grabs) grab.finish();
    main.after(1, &CloseupRoom12_1::castPuzzleComplete);
}

}  // namespace tessark::room12
