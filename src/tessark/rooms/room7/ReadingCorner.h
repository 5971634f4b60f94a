#pragma once

#include "tessark/controls/View.h"

namespace tessark::room7 {

/// An armchair, a coin, and the chart that shows how the safe's dial is turned.
class ReadingCorner : public View {
public:
    ReadingCorner() : View("Room7ReadingCorner") { placeCoin(child("coin1_btn"), {357, 420}, {&child("coin1")}); }
};

}  // namespace tessark::room7
