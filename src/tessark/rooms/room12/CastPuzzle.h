#pragma once

#include <deque>

#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room12 {

class CloseupRoom12_1;

/// A cell of the mould, a size in cells, or a step from one cell to the next.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
};

/// A block of one or two cells. Its origin is the corner of its top left cell.
class CastBlock : public Node {
public:
    CastBlock(Cell cells, Cell first);

    bool covers(Cell other) const;

    const Cell size;
    Cell cell;
};

/// The mould: a sliding-block puzzle round a fixed centre. It is set when the blocks fill the outlined cells.
class CastPuzzle : public View {
public:
    explicit CastPuzzle(CloseupRoom12_1& host);

private:
    enum class Axis { none, horizontal, vertical };

    bool filled(Cell cell, const CastBlock* ignored = nullptr) const;
    bool fits(const CastBlock& block, Cell first) const;

    /// The last place that a block can slide to in a direction.
    Cell maxMovement(const CastBlock& block, Cell direction) const;

    void mouseMove(CastBlock* block, Point way);
    void snapBlock(CastBlock* block);
    void checkComplete();

    CloseupRoom12_1& main;
    std::vector<CastBlock*> blocks;
    std::deque<Grab> grabs;
    Axis axis = Axis::none;
};

}  // namespace tessark::room12
