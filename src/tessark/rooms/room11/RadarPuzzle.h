#pragma once

#include <array>
#include "stage/Shape.h"
#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room11 {

class CloseupRoom11_4;

/// The radar is tuned by shaping a curve: eight buttons choose a point of it, and one slider moves that up and down.
class RadarPuzzle : public View {
public:
    explicit RadarPuzzle(CloseupRoom11_4& cockpit);

    Clip& bg4 = child("bg4");

private:
    /// Denies a press while the systems are down.
    bool powered();
    void choosePoint(int index);
    void movePoint(Point way);
    void redraw();
    void scan();

    CloseupRoom11_4& main;
    const std::vector<Clip*> buttons = numbered("b", 8);
    const std::vector<Clip*> points = numbered("mc", 8);
    Clip& selector = child("selector");
    Clip& slider2 = child("slider2");
    stage::Shape& curve = add<stage::Shape>();
    Slide slider{*this, slider2, {453, 673, 296, 0}};
    const double firstSelectorX = selector.x();

    int chosen = 0;
    std::array<std::optional<int>, 8> currentPositions;  ///< the row of each point that has been tuned
    bool puzzleCompl = false;
};

}  // namespace tessark::room11
