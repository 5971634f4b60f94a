/*
 * Runs the wheels as a chain of handlers in which one installs the next. Grabbing the lever starts
 * watchLever, which past its threshold gives way to turnWheels and speedUp. The buttons set speeds
 * to zero, and a release sets both back to 1. When stopWheels finds both wheels at the top it
 * retires the buttons, and so_btn goes on to fitKey and then turnKey.
 */
#include "tessark/rooms/room8/SyncPuzzle.h"

#include "tessark/Animation.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/room8/ContainerCloseup.h"

namespace tessark::room8 {

namespace {

bool atTop(const Node& wheel) {
    return strictlyBetween(wheel.rotation(), -7, 7);
}

}  // namespace

SyncPuzzle::SyncPuzzle(ContainerCloseup& container) : View("SyncPuzzle"), host(container) {
    lever.raisesView().onStart([this] { onTick(&SyncPuzzle::watchLever); }).arm();
    onPress(btn1, &SyncPuzzle::holdWheel1);
    onPress(btn2, &SyncPuzzle::stopWheels);
}

void SyncPuzzle::resetSyncPuzzle() {
    if (puzzleComplete) return;
    switchOff();
    stage::killTweensOf(slider);
    slider.setY(LEVER_UP);
    w1.setRotation(180);
    w2.setRotation(0);
    lever.arm();
}

void SyncPuzzle::watchLever() {
    if (slider.y() <= 150) return;
    tween(slider, 0.3).y(LEVER_DOWN);
    lever.disarm();
    offTick(&SyncPuzzle::watchLever);
    onTick(&SyncPuzzle::turnWheels);
    onTick(&SyncPuzzle::speedUp);
}

void SyncPuzzle::turnWheels() {
    w1.rotateBy(-rotAmount1);
    w2.rotateBy(rotAmount2);
}

// From a standstill the speeds climb by 0.015 a tick: the 67th step gives 1.005, and the next call
// takes this handler off.
void SyncPuzzle::speedUp() {
    if (rotAmount1 >= 1) return offTick(&SyncPuzzle::speedUp);
    rotAmount1 += 0.015;
    rotAmount2 += 0.015;
}

// At equal speeds the two angles, starting from 180 and 0, keep adding up to 180, so both marks
// cannot be at the top. Holding the first wheel for about 180 ticks at full speed brings the sum
// to a whole turn.
void SyncPuzzle::holdWheel1() {
    sound("PlaceMetalPart");
    rotAmount1 = 0;
    runOnAtRelease();
}

void SyncPuzzle::stopWheels() {
    sound("PlaceMetalPart");
    rotAmount1 = rotAmount2 = 0;
    if (!atTop(w1) || !atTop(w2)) return runOnAtRelease();

    sound("LeverPulled");
    puzzleComplete = true;
    switchOff();
    w1.setRotation(0);
    w2.setRotation(0);
    offPress(btn1);
    offPress(btn2);
    Animation::fadeOut(child("socket_cover"));
    host.wheelsInStep();
    onPress(so_btn, &SyncPuzzle::fitKey);
}

void SyncPuzzle::runOnAtRelease() {
    on(*this, Pointer::up, &SyncPuzzle::runOn);
}

void SyncPuzzle::runOn() {
    off(*this, Pointer::up, &SyncPuzzle::runOn);
    rotAmount1 = rotAmount2 = 1;
}

// Also drops a release still being waited for, which would otherwise set the speeds to 1 again.
void SyncPuzzle::switchOff() {
    offTick(&SyncPuzzle::turnWheels);
    off(*this, Pointer::up, &SyncPuzzle::runOn);
}

void SyncPuzzle::fitKey() {
    if (!useItem("Room8SO")) return;
    sound("PlaceMetalPart");
    show(special_object);
    host.keyFitted();
    nextPress(so_btn, &SyncPuzzle::turnKey);
}

void SyncPuzzle::turnKey() {
    sound("MetalInstall");
    tween(special_object, 0.3).rotation(360);
    after(0.5, [this] { host.syncPuzzleComplete(); });
}

}  // namespace tessark::room8
