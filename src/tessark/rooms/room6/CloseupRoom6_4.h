#pragma once

#include "tessark/rooms/room6/Gallery.h"

namespace tessark::room6 {

/// Five pictures over a shelf of specimens.
class CloseupRoom6_4 : public Gallery {
public:
    CloseupRoom6_4() : Gallery("CloseupRoom6_4", 5) { placeCoin(child("coin_btn"), {438, 561}, {&child("coin3")}); }
};

}  // namespace tessark::room6
