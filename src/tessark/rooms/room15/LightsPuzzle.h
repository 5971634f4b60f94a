#pragma once

#include "tessark/controls/View.h"

namespace tessark::room15 {

class LightControlsCloseup;

/// A memory game of four rounds on eight lights. Each round won lights a fuse, and a miss puts them all out.
class LightsPuzzle : public View {
public:
    explicit LightsPuzzle(LightControlsCloseup& host);

private:
    enum class State { idle, demonstration, play, roundComplete, puzzleComplete };

    const std::vector<int>& currentCombo() const;
    Clip& line(int from, int to);
    void setLight(int number, bool on);

    void addFuses();
    void startRound();
    void showNextLight();
    void hideLight();
    void lightPressed(int number);
    void roundComplete(bool won);
    void updateFuses();
    void reset();

    LightControlsCloseup& main;
    Clip& startButton = child("startButton");
    Clip& fuseBtn = child("fuseBtn");
    Clip& denyBtn = child("denyBtn");
    const std::vector<Clip*> lights = numbered("light", 8);
    const std::vector<Clip*> fuses = numbered("fuse", 4);

    State state = State::idle;
    int numFuses = 2;
    int completeRounds = 0;
    std::size_t count = 0;  ///< the place in the sequence
};

}  // namespace tessark::room15
