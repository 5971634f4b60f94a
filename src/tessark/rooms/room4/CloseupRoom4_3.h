#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room4/TimingPuzzle.h"

namespace tessark::room4 {

/// The suitcase, and in it the metal box whose lid is the spring panel.
class CloseupRoom4_3 : public Closeup {
public:
    CloseupRoom4_3();

    // What the spring panel reports.
    void coverOpened();
    void unlockComplete();

    /// Null until it is first opened.
    TimingPuzzle* timingPzl = nullptr;

private:
    void openSuitcase();
    void showPanel();
    void openBox();
    void takePaper();

    Clip& suitcase_button = child("suitcase_button");
    Clip& suitcase_closed = child("suitcase_closed");
    Clip& suitcase_open = child("suitcase_open");
    Clip& puzzle_closed = child("puzzle_closed");
    Clip& puzzle_open = child("puzzle_open");
    Clip& metal_box_closed = child("metal_box_closed");
    Clip& metal_box_open = child("metal_box_open");
    Clip& paper_btn = child("paper_btn");
    Clip& paper_sheet = child("metal_box_open.paper_sheet");
    Clip& coin3 = child("metal_box_open.coin3");
};

}  // namespace tessark::room4
