#pragma once

#include "tessark/Animation.h"
#include "tessark/Closeup.h"
#include "tessark/rooms/Room6.h"

namespace tessark::room6 {

/// The botanist's tea corner: scissors on the table, a box on the stool, and another that the cloud draws out of the
/// mirror.
class CloseupRoom6_5 : public Closeup {
public:
    CloseupRoom6_5() : Closeup("CloseupRoom6_5") {
        placeItem(child("scissors_btn"), "Room6Scissors", {309, 416}, {&child("scissors"), &room.scissors});
        placeItem(child("mini_box3_btn"), "Room6Box3", {625, 550}, {&child("mini_box3"), &room.mini_box3});
        onPress(chair_btn, &CloseupRoom6_5::pushPillowAway);
    }

    void revealBox() {
        show(mini_box1);
        placeItem(mirror_btn, "Room6Box1", {625, 142}, {&mini_box1, &room.mini_box1});
    }

private:
    void pushPillowAway() {
        sound("Fabric2");
        pillow.setMouseEnabled(false);
        Animation::fadeOut(pillow);
        hide(room.pillow);
        // The cushion drops to the floor in front of the chair.
        Animation::fadeIn(pillow_aside);
        show(room.pillow_aside);
        placeCoin(chair_btn, {915, 358}, {&coin2});
    }

    Room6& room = *Room6::_instance;
    Clip& mirror_btn = child("mirror_btn");
    Clip& mini_box1 = child("mini_box1");
    Clip& chair_btn = child("chair_btn");
    Clip& pillow = child("pillow");
    Clip& pillow_aside = child("pillow_aside");
    Clip& coin2 = child("coin2");
};

}  // namespace tessark::room6
