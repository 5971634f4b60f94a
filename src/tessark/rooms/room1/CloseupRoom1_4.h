#pragma once

#include "tessark/Closeup.h"

namespace tessark::room1 {

/// The corner with the water container, and the fence that is the way out.
class CloseupRoom1_4 : public Closeup {
public:
    CloseupRoom1_4();

    // What the container view changes here.
    Clip& pipe = child("pipe");
    Clip& grass1 = child("grass1");
    Clip& grass2 = child("grass2");
    const std::vector<Clip*> mud = numbered("mud", 3);

    View& container_closeup = child<View>("container_closeup");

private:
    void cutFence();

    Clip& fence_btn = child("fence_btn");
    Clip& fence_not_cut = child("fence_not_cut");
    Clip& fenceOnGround = child("fenceOnGround");
};

}  // namespace tessark::room1
