#pragma once

#include "tessark/Closeup.h"

namespace tessark::room10 {

/// The card table: a wrench on it, and a coin under its cover.
class CloseupRoom10_5 : public Closeup {
public:
    CloseupRoom10_5();

private:
    void removeCover();

    Clip& table_btn = child("table_btn");
    Clip& table_cover_on = child("table_cover_on");
    Clip& coin1 = child("coin1");
};

}  // namespace tessark::room10
