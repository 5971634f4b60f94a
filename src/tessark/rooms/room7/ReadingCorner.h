#pragma once

#include "tessark/controls/View.h"

namespace tessark::room7 {

/// An armchair, a coin on the tea table, and the chart that shows how the safe's dial is turned. `mirrors` are the
/// same coin as the other views show it.
class ReadingCorner : public View {
public:
    explicit ReadingCorner(const Nodes& mirrors) : View("Room7ReadingCorner") {
        Nodes coins{&child("coin1")};
        coins.insert(coins.end(), mirrors.begin(), mirrors.end());
        placeCoin(child("coin1_btn"), {357, 420}, coins);
    }
};

}  // namespace tessark::room7
