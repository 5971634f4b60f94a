#pragma once

#include "tessark/Closeup.h"

namespace tessark::room8 {

/// The chimney stack: the tape, the ladder, and a suitcase with a coin in it.
class CloseupRoom8_4 : public Closeup {
public:
    CloseupRoom8_4();

private:
    void openCase();
    void takeCoin();

    Clip& case_btn = child("case_btn");
    Clip& coin1 = child("coin1");
};

}  // namespace tessark::room8
