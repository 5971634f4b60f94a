#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room8/ElectricityPuzzle.h"

namespace tessark::room8 {

/// The lamp. Its electricity panel is out of reach without the ladder.
class CloseupRoom8_1 : public Closeup {
public:
    CloseupRoom8_1();

    void open() override;
    void close() override;
    void electricityPuzzleComplete();

    ElectricityPuzzle& electricityPzl = addInner<ElectricityPuzzle>(*this);

private:
    void placeLadder();

    Clip& lamp_btn = child("lamp_btn");
    Clip& ladder = child("ladder");
    Clip& light_on = child("light_on");
    Clip& flies2 = child("light_on.flies2");
};

}  // namespace tessark::room8
