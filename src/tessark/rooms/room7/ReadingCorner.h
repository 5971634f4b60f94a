#pragma once

#include "tessark/controls/View.h"

namespace tessark::room7 {

/// An armchair, a coin on the tea table, and the chart that shows how the safe's dial is turned. `studyCoin` is the
/// same coin as the study shows it.
class ReadingCorner : public View {
public:
    explicit ReadingCorner(Clip& studyCoin) : View("Room7ReadingCorner") {
        placeCoin(child("coin1_btn"), {357, 420}, {&child("coin1"), &studyCoin});
    }
};

}  // namespace tessark::room7
