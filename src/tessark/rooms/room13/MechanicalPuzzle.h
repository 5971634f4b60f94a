#pragma once

#include <array>

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room13 {

class CloseupRoom13_5;

/// Four needles that point at a magnet. From one place it draws them all into their windows.
class MechanicalPuzzle : public View {
public:
    explicit MechanicalPuzzle(CloseupRoom13_5& host);

private:
    double bearing(int needle) const;
    void placeMagnet();
    void followMagnet();
    void checkLamp(int needle);
    void puzzleComplete();

    CloseupRoom13_5& main;
    const std::vector<Clip*> needles = numbered("w", 4);
    const std::vector<Clip*> wheels = numbered("sp", 4);
    const std::vector<Clip*> counterWheels = numbered("spp", 4);
    const std::vector<Clip*> lamps = numbered("l", 4);
    Clip& magnet = child("magnet");
    Clip& magnetBtn = child("magnetBtn");
    Slide drag{*this, magnet, {385, 90, 405, 455}};
    std::array<bool, 4> lightOn{};
};

}  // namespace tessark::room13
