#pragma once

#include <set>

#include "tessark/controls/View.h"

namespace tessark::room3 {

class CloseupRoom3_4;

/// The line lock: 22 lines that light at a touch. It opens once three figures have been drawn, in any order.
///
///     +-10-+-11-+-12-+-13-+
///     2    6    3    5    7
///     +-15-+--8-+--9-+-16-+
///     1   17    4   22   14
///     +-21-+-20-+-19-+-18-+
class LockPuzzle : public View {
public:
    explicit LockPuzzle(CloseupRoom3_4& postBoxes);

private:
    using Figure = std::set<int>;

    void onLineClick(Clip* line);
    Figure drawnFigure() const;
    void checkCombinations();
    void resetLights();
    void puzzleComplete();

    CloseupRoom3_4& host;
    const std::vector<Clip*> hotspots = numbered("b", 22);
    const std::vector<Clip*> lines = numbered("l", 22);
    const std::vector<Clip*> lights = numbered("light", 3);

    /// The figures that are still to be drawn.
    std::set<Figure> combinations{
        {4, 8, 17, 20, 19, 18, 14, 7},                     // the snail
        {3, 4, 5, 8, 9, 16, 22},                           // the fence
        {1, 2, 8, 17, 20, 19, 18, 14, 7, 13, 12, 11, 10},  // the spiral
    };
    std::size_t countComplete = 0;
};

}  // namespace tessark::room3
