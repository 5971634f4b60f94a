#pragma once

#include "tessark/controls/View.h"

namespace tessark::room1 {

/// The water container from near by, placed in the fourth closeup. Behind the grass is an outlet for the pipe, under
/// the mud lies the pipe's handle, and under the water the bowcutters.
class ContainerCloseup : public View {
public:
    explicit ContainerCloseup(const stage::Layout& layout);

private:
    void pullGrass();
    void fitPipe();
    void sweep();

    void drain();
    void startSinking();
    void sink();
    void drained();

    bool mudCleared() const { return swept == mud.size(); }

    Clip& container_btn = child("container_btn");
    Clip& ground_btn = child("ground_btn");
    Clip& collect_btn = child("collect_btn");
    Clip& coin2 = child("coin2");
    Clip& water = child("water");
    Clip& water_draining = child("water_draining");
    Clip& lever_off = child("lever_off");
    Clip& pipe = child("pipe");
    Clip& grass1 = child("grass1");
    Clip& grass2 = child("grass2");
    Clip& handle = child("handle");
    Clip& bowcutters = child("bowcutters");
    const std::vector<Clip*> mud = numbered("mud", 3);

    std::size_t swept = 0;
    int timer = 0;  ///< ticks since the water began to sink
};

}  // namespace tessark::room1
