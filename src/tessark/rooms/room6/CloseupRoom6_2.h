/*
 * Tips the bucket once and lets its box fall out of view, tick by tick. The box that can be picked
 * up is a separate clip in the bench closeup, made ready as soon as the bucket tips, so it doesn't
 * wait for the fall to end.
 */
#pragma once

#include "tessark/rooms/room6/CloseupRoom6_1.h"
#include "tessark/rooms/room6/Gallery.h"

namespace tessark::room6 {

/// Four pictures over the bench, and a hanging bucket with a box in it.
class CloseupRoom6_2 : public Gallery {
public:
    CloseupRoom6_2() : Gallery("CloseupRoom6_2", 4) { onPress(bucket_btn, &CloseupRoom6_2::tipBucket); }

private:
    void tipBucket() {
        offPress(bucket_btn);
        sound("Whoosh");
        hide(bucket_up, Room6::_instance->bucket_up);
        show(bucket_down, Room6::_instance->bucket_down, mini_box2);
        Room6::_instance->closeup<CloseupRoom6_1>().catchBox();
        onTick(&CloseupRoom6_2::fall);
    }

    void fall() {
        // The step grows before it is used: the box moves 8.5 on the first tick, 9 on the next,
        // until it has reached 900.
        fallStep += 0.5;
        if (mini_box2.y() < 900) return mini_box2.moveBy({0, fallStep});
        sound("BoxFall");
        hide(mini_box2);
        offTick(&CloseupRoom6_2::fall);
    }

    Clip& bucket_btn = child("bucket_btn");
    Clip& bucket_up = child("bucket_up");
    Clip& bucket_down = child("bucket_down");
    Clip& mini_box2 = child("mini_box2");
    double fallStep = 8;
};

}  // namespace tessark::room6
