#pragma once

#include "tessark/Closeup.h"

namespace tessark::room1 {

/// The cage: its lock takes the key, and the broom stands behind the bars.
class CloseupRoom1_1 : public Closeup {
public:
    CloseupRoom1_1();

private:
    void openCage();

    Clip& cage_btn = child("cage_btn");
    Clip& cage_closed = child("cage_closed");
    Clip& cage_open = child("cage_open");
    Clip& broom = child("broom");
    Clip& coin1 = child("coin1");
};

}  // namespace tessark::room1
