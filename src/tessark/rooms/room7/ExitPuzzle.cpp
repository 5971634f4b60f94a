/*
 * Works the door in a fixed order: the item arms the crank, the crank draws the bolt aside, and
 * only then can the lever be pulled.
 */
#include "tessark/rooms/room7/ExitPuzzle.h"

#include "tessark/rooms/room7/CloseupRoom7_4.h"

namespace tessark::room7 {

namespace {

constexpr double LOCKER_CLEAR = 400;
constexpr double LEVER_UP = 79;
constexpr double LEVER_TIPS = 268;
constexpr double LEVER_DOWN = 491;

}  // namespace

ExitPuzzle::ExitPuzzle(CloseupRoom7_4& host) : View("Room7ExitPuzzle"), main(host) {
    onPress(rot_btn, &ExitPuzzle::installSpecialObject);
    crank.turnedBy(&ExitPuzzle::crankMoved).endsOnLeave();
    pull.raisesView()
        .sounds("PlaceMetalPart")
        .onStart([this] { stage::killTweensOf(lever); })
        .onEnd(&ExitPuzzle::endDrag);
}

void ExitPuzzle::installSpecialObject() {
    if (!useItem("Room7SO2")) return;
    sound("MetalSlide");
    special_object2.show();
    main.crankFitted();
    offPress(rot_btn);
    crank.arm();
}

// The bolt moves 3 for each degree, forwards only. Its place is tested before the move, so a bolt
// taken from 395 to 425 frees the lever at the next step.
void ExitPuzzle::crankMoved(double step) {
    if (locker.x() >= LOCKER_CLEAR) {
        crank.finish();
        pull.arm();
    }
    if (step < 0) return;
    sprocket.rotateBy(step);
    special_object2.rotateBy(step);
    locker.moveBy({3 * step, 0});
}

void ExitPuzzle::endDrag() {
    // Let go at 267, the lever returns to 79; from 268 on it runs down to 491 by itself.
    if (lever.y() < LEVER_TIPS) {
        tween(lever, 0.5).y(LEVER_UP);
        return;
    }
    sound("MetalSlide");
    pull.disarm();
    tween(lever, 0.5).y(LEVER_DOWN).then([this] { main.unlockComplete(); });
}

}  // namespace tessark::room7
