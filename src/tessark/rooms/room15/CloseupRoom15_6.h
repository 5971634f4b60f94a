#pragma once

#include "tessark/rooms/Room15.h"

namespace tessark::room15 {

/// The keeper's bench, with a key and a small weight. His bag lies open and empty.
class CloseupRoom15_6 : public Closeup {
public:
    CloseupRoom15_6() : Closeup("CloseupRoom15_6") {
        placeItem(child("key_btn"), "Room15Key", {905, 441}, {&child("key"), &scene().key});
        placeItem(child("weight_btn"), "Room15WSmall2", {338, 363}, {&child("weight_small2"), &scene().weight_small2});
    }
};

}  // namespace tessark::room15
