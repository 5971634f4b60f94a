#pragma once

#include <deque>

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room13 {

/// Four sliders, each of which brings a glass card and some loose lines into a window. Together they spell the safe's
/// code. There is nothing to win here.
class DigitsPuzzle : public View {
public:
    DigitsPuzzle();

    const std::vector<Clip*> sliders = numbered("s", 4);
    Clip& foreground = child("foreground");

private:
    void movePieces(int slider, Point way);
    void snap(int slider);

    std::vector<Nodes> pieces;  ///< of each slider, its card first
    std::deque<Slide> slides;
};

}  // namespace tessark::room13
