#pragma once

#include "tessark/rooms/room15/LightsPuzzle.h"

namespace tessark::room15 {

class CloseupRoom15_1;

/// The switchboard of the tower lights. Its lamps mirror the fuses of the lights puzzle.
class LightControlsCloseup : public View {
public:
    explicit LightControlsCloseup(CloseupRoom15_1& host);

    void showFuses();
    void setLight(int index, bool on) { child("light_on" + std::to_string(index)).setVisible(on); }
    void lightsPuzzleComplete();

    LightsPuzzle& lightsPuzzle = addInner<LightsPuzzle>(*this);

private:
    void showLightsPuzzle() { openInner(lightsPuzzle); }

    CloseupRoom15_1& main;
    Clip& lights_puzzle_btn = child("lights_puzzle_btn");
};

}  // namespace tessark::room15
