/*
 * Handles the presses on the post boxes and the wheel machine. Two calls come from other classes:
 * the fuse box's closeup calls powerMachine, and the line lock calls postUnlockPuzzleComplete. The
 * three boxes share openBox, which fades the door here and shows the open box in the room; their
 * own handlers then decide what the button does next.
 */
#include "tessark/rooms/room3/CloseupRoom3_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room3.h"

namespace tessark::room3 {

CloseupRoom3_4::CloseupRoom3_4()
    : Closeup("CloseupRoom3_4"),
      post1{child("post1_btn"), child("post1_closed"), scene().post1_open},
      post2{child("post2_btn"), child("post2_closed"), scene().post2_open},
      post3{child("post3_btn"), child("post3_closed"), scene().post3_open} {
    onPress(child("machine_btn"), &CloseupRoom3_4::showWheelPuzzle);
    onPress(post1.btn, &CloseupRoom3_4::openPost1);
    onPress(post2.btn, &CloseupRoom3_4::openPost2);
    onPress(post3.btn, &CloseupRoom3_4::openPost3);
}

void CloseupRoom3_4::powerMachine() {
    hide(plazma_off);
    show(plasma_light, scene().plasma_on, scene().plasma_light);
    // Until this call the wheels jolt and fall back when pressed.
    wheelPzl.initWheelPuzzle();
}

void CloseupRoom3_4::openBox(const PostBox& box) {
    Animation::fadeOut(box.closed, "DoorCreak");
    show(box.openInScene);
}

void CloseupRoom3_4::openPost1() {
    openBox(post1);
    offPress(post1.btn);
}

void CloseupRoom3_4::openPost2() {
    openBox(post2);
    show(scene().coin1);
    placeCoin(post2.btn, {847, 193}, {&coin1, &scene().coin1});
}

void CloseupRoom3_4::openPost3() {
    openBox(post3);
    // The button that opened the box now leads to the line lock's panel.
    nextPress(post3.btn, &CloseupRoom3_4::showUnlockPuzzle);
}

void CloseupRoom3_4::postUnlockPuzzleComplete() {
    hide(lockPzl);
    Animation::fadeOut(secret_comp_closed, "MetalHatch");
    show(lock_solved);
    show(scene().safe_unlocked);
    placeItem(post3.btn, "room3Key", {959, 460}, {&key, &scene().key});
}

}  // namespace tessark::room3
