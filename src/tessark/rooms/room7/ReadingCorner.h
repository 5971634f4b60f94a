#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/Room7.h"

namespace tessark::room7 {

/// An armchair, a coin on the tea table, and the chart that shows how the safe's dial is turned. `studyCoin` is the
/// same coin as the study shows it, and the attic through the study's arch.
class ReadingCorner : public View {
public:
    explicit ReadingCorner(Clip& studyCoin) : View("Room7ReadingCorner") {
        placeCoin(child("coin1_btn"), {357, 420}, {&child("coin1"), &studyCoin, &Room7::_instance->table_coin});
    }
};

}  // namespace tessark::room7
