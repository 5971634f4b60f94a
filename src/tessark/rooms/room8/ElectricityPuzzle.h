#pragma once

#include <array>
#include <optional>

#include "tessark/controls/View.h"

namespace tessark::room8 {

class CloseupRoom8_1;

/// The lamp's electricity panel. Four strips are stepped along until they form one circuit, and the plug tests them, a
/// lamp for each. The second lamp's wire is cut, and wants tape.
class ElectricityPuzzle : public View {
public:
    explicit ElectricityPuzzle(CloseupRoom8_1& host);

private:
    static constexpr double blockWidth = 64;
    static constexpr int BLOCKS = 5;
    static constexpr std::array correctCombo{2, 3, 2, 4};
    static constexpr int STRIPS = correctCombo.size();
    static constexpr int CUT_LAMP = 1;

    void stepStrip(int strip);
    void mendWire();
    void pushPlug();
    void testLamp(int lamp);
    void countLamps();
    void reset();

    CloseupRoom8_1& host;
    const std::vector<Clip*> strips = numbered("window.s", STRIPS);
    const std::vector<Clip*> greenLamps = numbered("plug.lg", STRIPS);
    const std::vector<Clip*> redLamps = numbered("plug.lr", STRIPS);
    Clip& plug = child("plug");
    Clip& wire_cut = child("wire_cut");

    std::array<double, STRIPS> startPositions{};
    std::array<std::optional<int>, STRIPS> currentCombo;
    bool sliding = false;
    bool pluggedIn = false;
};

}  // namespace tessark::room8
