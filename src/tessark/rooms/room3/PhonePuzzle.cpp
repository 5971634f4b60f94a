/*
 * Takes the player through the phone's case in a fixed order: hook, cover, fuse, coin. Each stage
 * enables the next, so nothing behind the cover answers before the cover is off. The hook is moved
 * by the player's drag and, once let go, by tick handlers that share swingAmount as its speed.
 */
#include "tessark/rooms/room3/PhonePuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/Room3.h"
#include "tessark/rooms/room3/CloseupRoom3_2.h"

namespace tessark::room3 {

PhonePuzzle::PhonePuzzle(CloseupRoom3_2& phone) : View("Room3PhonePuzzle"), host(phone) {
    hookTurn.refuseIf([this](double step) { return refuseStep(step); })
        .sounds("UICLICK", "UICLICK")
        .endsOver(*this)
        .onStart(&PhonePuzzle::startRotate)
        .onEnd(&PhonePuzzle::stopRotate1)
        .arm();

    // A cover that is caught on its way back stays in the hand.
    coverSlide.raisesView()
        .sounds("", "Click")
        .onStart([this] { killTweensOf(cover); })
        .onEnd(&PhonePuzzle::checkCoverPosition);
}

void PhonePuzzle::startRotate() {
    swingAmount = 0;
    // Catching the hook stops whatever swing was running, and the zeroed speed makes the next one
    // start from rest.
    offTick(&PhonePuzzle::swingForward);
    offTick(&PhonePuzzle::freeCover);
    offTick(&PhonePuzzle::swingBack);
}

bool PhonePuzzle::refuseStep(double step) {
    const double angle = hook.rotation();
    if (angle < TIPPING_ANGLE) {
        hookTurn.release();
        return true;
    }
    // Some angles can be crossed in one direction only: at 0 a positive step is refused and a
    // negative one passes, while at 22 it is the reverse.
    return (step > 0 && strictlyBetween(angle, -2, 10)) || (step < 0 && strictlyBetween(angle, 20, 25));
}

void PhonePuzzle::stopRotate1() {
    // At -30 the hook falls back to rest; at -35 or beyond it goes over and frees the cover.
    if (hook.rotation() > TIPPING_ANGLE) {
        onTick(&PhonePuzzle::swingForward);
    } else {
        onTick(&PhonePuzzle::freeCover);
        onTick(&PhonePuzzle::swingBack);
    }
}

void PhonePuzzle::swingForward() {
    hook.rotateBy(swingAmount);
    // The speed grows by 0.1 a tick, so the hook moves by 0, 0.1, 0.2 and so on until it reaches 0
    // or more.
    if (hook.rotation() < 0) {
        swingAmount += acceleration;
    } else {
        swingAmount = 0;
        offTick(&PhonePuzzle::swingForward);
    }
}

void PhonePuzzle::freeCover() {
    offTick(&PhonePuzzle::freeCover);
    hookTurn.disarm();
    // As a child of the cover, the clip travels with it when it slides.
    cover.addChild(hook_clip);
    hook_clip.moveTo({84, 90});
    coverSlide.arm();
}

void PhonePuzzle::swingBack() {
    // Over the top and down the far side, until it hangs.
    hook.rotateBy(-swingAmount);
    if (hook.rotation() > 90 || hook.rotation() < 0) {
        swingAmount += acceleration;
    } else {
        offTick(&PhonePuzzle::swingBack);
    }
}

void PhonePuzzle::checkCoverPosition() {
    // Let go at 720, the cover returns to 355; at 721 it runs on to 1000 and stays open.
    if (cover.x() <= 720) return slideCoverTo(COVER_TRACK.x);

    slideCoverTo(1000);
    coverSlide.disarm();
    hide(host.cover_closed, scene().phone_closed);
    show(host.cover_open, scene().phone_open);
    onPress(phone_fuse, &PhonePuzzle::collectFuse);
}

void PhonePuzzle::slideCoverTo(double x) {
    tween(cover, 0.35).x(x).ease(Ease::linear).then([] { sound("closeWood2"); });
}

void PhonePuzzle::collectFuse() {
    // If the item is not given, the fuse stays and can be pressed again.
    if (!giveItem("room3Fuse", {719, 317})) return;
    hide(phone_fuse, host.phone_fuse, scene().phone_fuse);
    onPress(coin3, &PhonePuzzle::collectCoin3);
}

void PhonePuzzle::collectCoin3() {
    sound("Coin_Sound");
    hide(coin3);
    giveCoin({967, 381});
}

}  // namespace tessark::room3
