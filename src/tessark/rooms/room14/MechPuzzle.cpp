/*
 * Runs the ring lock as a chain of tweens in which each step starts the next. Both buttons are off
 * from a press until check, which turns them on again after a moment or, when the rings are right,
 * leaves them off and tells the host.
 */
#include "tessark/rooms/room14/MechPuzzle.h"

#include "tessark/rooms/room14/CloseupRoom14_2.h"

namespace tessark::room14 {

namespace {

constexpr double STEP = 60;
constexpr double JAW_TRAVEL = 70;
constexpr std::array<double, 6> START{60, 180, 120, -60, 0, -120};
constexpr std::array<double, 6> CORRECT_ARRANGEMENT{-120, -60, 180, 0, 120, 60};

/// The place of the clamp at which each ring is held.
constexpr std::array HELD_AT{1, 2, 0, 0, 2, 1};

}  // namespace

MechPuzzle::MechPuzzle(CloseupRoom14_2& host) : View("MechPuzzle"), main(host) {
    for (std::size_t i = 0; i < rings.size(); ++i) rings[i]->setRotation(START[i]);
    arm();
}

void MechPuzzle::arm() {
    onPress(b1, &MechPuzzle::turnRings);
    onPress(b2, &MechPuzzle::moveClamp);
}

void MechPuzzle::startMove() {
    sound("flashlight");
    offPress(b1);
    offPress(b2);
}

void MechPuzzle::turnRings() {
    startMove();
    stage::Tween* last = nullptr;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // At place 0 the clamp holds rings 2 and 3, and the other four gain 60 degrees.
        if (HELD_AT[i] != counter) last = &tween(*rings[i], 0.3).rotation(rings[i]->rotation() + STEP);
    }
    // The clamp holds two of the six, so four always turn; the check waits for the last of them.
    if (last) {
        last->then(&MechPuzzle::check);
    } else {
        check();
    }
}

void MechPuzzle::moveClamp() {
    // The clamp grips an opposite pair, so three turns of 60 degrees bring it back to the first
    // one.
    counter = (counter + 1) % 3;
    startMove();
    moveJaws(JAW_TRAVEL).then(&MechPuzzle::turnClamp);
}

void MechPuzzle::turnClamp() {
    tween(clamp, 0.5).rotation(clamp.rotation() + STEP).then(&MechPuzzle::openJaws);
}

void MechPuzzle::openJaws() {
    sound("flashlight");
    moveJaws(-JAW_TRAVEL).then(&MechPuzzle::check);
}

stage::Tween& MechPuzzle::moveJaws(double inwards) {
    tween(c1, 0.15).x(c1.x() + inwards);
    // Both jaws take the same time, so the tween of one can stand for the pair when the next step
    // is chained to it.
    return tween(c2, 0.15).x(c2.x() - inwards);
}

void MechPuzzle::check() {
    // The angles are compared exactly and rely on rotation wrapping round: the first ring starts
    // at 60, and three turns must read as -120, not 240.
    if (!std::ranges::equal(rings, CORRECT_ARRANGEMENT, {}, &Clip::rotation)) return after(0.02, &MechPuzzle::arm);
    sound("PlaceMetalPart");
    main.boxUnlockComplete();
}

}  // namespace tessark::room14
