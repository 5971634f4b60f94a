/*
 * Slides the brick aside on a press and keeps the room's own picture of the wall in step.
 */
#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room2.h"

namespace tessark::room2 {

/// The loose brick in the garden wall, with two coins behind it.
class CloseupRoom2_1 : public Closeup {
public:
    CloseupRoom2_1() : Closeup("CloseupRoom2_1") {
        onPress(brick_btn, &CloseupRoom2_1::moveBrick);
        placeCoin(coin1, coin1.position(), {&coin1, &scene.coin1});
        placeCoin(coin2, coin2.position(), {&coin2, &scene.coin2});
    }

private:
    void moveBrick() {
        sound("StoneMoving1");
        brick.setMouseEnabled(false);
        tween(brick, 0.4).position({370, 615}).rotation(20);
        // With its button hidden the brick moves just once.
        hide(brick_btn, scene.brick1);
        show(scene.brick2);
    }

    // Bound while the closeup is being built, so the room's instance must exist by then.
    Room2& scene = *Room2::_instance;
    Clip& brick = child("brick");
    Clip& brick_btn = child("brick_btn");
    Clip& coin1 = child("coin1");
    Clip& coin2 = child("coin2");
};

}  // namespace tessark::room2
