#pragma once

#include "tessark/rooms/room14/MixingPuzzle.h"

namespace tessark::room14 {

/// The lab: glassware to take, the recipe, and the mixing machine.
class LabCloseup : public View {
public:
    explicit LabCloseup(CloseupRoom14_1& host);

    // What stands on the machine.
    Clip& tubes_machine = child("tubes_machine");
    Clip& cup_empty2 = child("cup_empty2");
    Clip& acid_tube_full = child("acid_tube_full");
    Clip& cup_full = child("cup_full");
    Clip& mixing_complete = child("mixing_complete");

    View& hintPopup = addInner<View>("Room14HintPopup");
    MixingPuzzle& mixingPuzzle;

private:
    void useMachine();
    void clearBrokenTube();

    Clip& machine_btn = child("machine_btn");
    Clip& acid_tube_empty = child("acid_tube_empty");
    Clip& broken_tube = child("broken_tube");
    Clip& coin3 = child("coin3");
    Clip& coin3_btn = child("coin3_btn");
};

}  // namespace tessark::room14
