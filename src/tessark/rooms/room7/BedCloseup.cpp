/*
 * Shows one of three beds at a time on shared lift parts, and moves a single crank between them.
 * The crank's state goes round through advance, from tight by way of screwOff and handleOff back
 * to tight, and each change redraws the fittings and the host's markers. While it is tight or
 * loosening, holding it adds to wound, from which updateScisorssLift places everything; letting go
 * tweens wound back to 0.
 */
#include "tessark/rooms/room7/BedCloseup.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room7/CloseupRoom7_2.h"

namespace tessark::room7 {

namespace {

constexpr double FULLY_WOUND = 340;
constexpr double SCREW_SECONDS = 0.15;
constexpr double SINK_SECONDS = 2;
constexpr Point CRANK_SEAT{581, 577};

}  // namespace

BedCloseup::BedCloseup(CloseupRoom7_2& host) : View("Room7BedCloseup"), main(host) {
    // The crank is armed first, so that the press which tightens the screw does not also take hold of it.
    crank.clockwiseOnly()
        .refuseIf([this](double) { return wound >= FULLY_WOUND; })
        .turnedBy(&BedCloseup::wind)
        .onlyIf([this] { return canRotate(); })
        .sounds("Click")
        .endsOnLeave()
        .onStart(&BedCloseup::startRotate)
        .onEnd(&BedCloseup::tweenReset)
        .arm();
    onPress(handle_btn, &BedCloseup::pressHandle);
    onPress(child("screw_btn"), &BedCloseup::pressScrew);
    onPress(child("lever_btn"), &BedCloseup::showHandle);
    onPress(coin3, &BedCloseup::collectCoin3);
    onPress(special_object1, &BedCloseup::collectSpecialObject1);
}

// Must run before the lift is drawn, as currentBed starts at 0 and is used less 1 as an index.
// Showing the same bed again keeps wound, so a bed that is sinking goes on from where it is.
void BedCloseup::showBed(int bed) {
    if (bed != currentBed) {
        // The arms are shared: they must not go on sinking under a bed that was never raised.
        stage::killTweensOf(wound);
        wound = 0;
    }
    currentBed = bed;
    for (Clip* each : beds) each->setVisible(each == beds[bed - 1]);
    for (Clip* each : walls) each->setVisible(each == walls[bed - 1]);
    coin3.setVisible(bed == 2 && !coin3Taken);
    special_object1.setVisible(bed == 3 && !specialObjectTaken);
    updateScisorssLift();
    showFitting();
}

void BedCloseup::showHandle() {
    openInner(handle_bg);
    showFitting();
}

void BedCloseup::hideHandle() {
    hide(handle_bg, handle1, screw1, handle2, screw2);
}

// The parts on the bed need the crank to be here; those in the panel need the panel open as well.
// handleOff needs no case in screwIn, because hasHandle is false then and hides the screw too.
void BedCloseup::showFitting() {
    const bool screwIn = fitting != Fitting::screwOff && fitting != Fitting::handleOn;
    handle2.setVisible(hasHandle(currentBed));
    screw2.setVisible(handle2.visible() && screwIn);
    handle1.setVisible(handle2.visible() && handle_bg.visible());
    screw1.setVisible(screw2.visible() && handle_bg.visible());
}

// Moving the crank

void BedCloseup::advance(Fitting next) {
    fitting = next;
    showFitting();
    main.updateHandleLocation();
}

void BedCloseup::pressScrew() {
    if (fitting == Fitting::tight) return loosenScrew();
    // In the other states the screw's button stands in for the crank's, so a press there can also
    // take the crank or fit the screw.
    pressHandle();
}

void BedCloseup::pressHandle() {
    switch (fitting) {
        case Fitting::tight:
        // With the screw in, a press on the crank is the start of a turn.
        case Fitting::loosening: return;
        case Fitting::screwOff: return collectHandle();
        case Fitting::handleOff: return installHandle();
        case Fitting::handleOn: return installScrew();
        case Fitting::screwLoose: return tightenScrew();
    }
}

void BedCloseup::loosenScrew() {
    // The fitting is shared by all beds, so without the first test a screw could be worked from a
    // bed that has no crank.
    if (!hasHandle(currentBed) || !selected("Room7Screwdriver")) return;
    sound("MetalRotate");
    // Set before the tweens start, so that a second press cannot loosen the screw again and
    // crankParts leaves it out.
    advance(Fitting::loosening);
    tween(screw1, SCREW_SECONDS).rotation(-360).scale(1.2);
    tween(screw2, SCREW_SECONDS).rotation(-360).then(&BedCloseup::collectScrew);
}

void BedCloseup::collectScrew() {
    // If the screw cannot be given, it counts as tight again and can be loosened once more.
    advance(giveItem("Room7Screw", CRANK_SEAT) ? Fitting::screwOff : Fitting::tight);
}

void BedCloseup::collectHandle() {
    if (handle1.visible() && giveItem("Room7Handle", CRANK_SEAT)) advance(Fitting::handleOff);
}

void BedCloseup::installHandle() {
    if (!handle_bg.visible() || !useItem("Room7Handle")) return;
    sound("MetalInstall");
    // Must come before advance, which redraws the crank at handleLocation.
    handleLocation = currentBed;
    advance(Fitting::handleOn);
}

void BedCloseup::installScrew() {
    if (!hasHandle(currentBed) || !useItem("Room7Screw")) return;
    sound("PlaceMetalPart");
    advance(Fitting::screwLoose);
}

void BedCloseup::tightenScrew() {
    if (!hasHandle(currentBed) || !selected("Room7Screwdriver")) return;
    sound("MetalRotate");
    advance(Fitting::tight);
    tween(screw1, SCREW_SECONDS).rotation(360).scale(1);
    tween(screw2, SCREW_SECONDS).rotation(360);
}

// The lift

bool BedCloseup::canRotate() const {
    return handle1.visible() && (fitting == Fitting::tight || fitting == Fitting::loosening);
}

/// What turns as one. A screw on its way out is left to finish.
View::Nodes BedCloseup::crankParts() {
    if (fitting == Fitting::loosening) return {&handle1, &handle2};
    return {&handle1, &handle2, &screw1, &screw2};
}

void BedCloseup::startRotate() {
    stage::killTweensOf(wound);
    // A loosening screw must not be among these: its tween has still to call collectScrew, which
    // moves the fitting on.
    for (Node* part : crankParts()) stage::killTweensOf(*part);
    // A turn can begin while tightenScrew is still shrinking the screw from 1.2, and its tween has
    // just been stopped.
    if (fitting == Fitting::tight) screw1.setScale(1);
}

void BedCloseup::wind(double step) {
    // Rounded once for both uses, so that the crank's angle and wound stay in step.
    const int drot = roundHalfUp(step);
    for (Node* part : crankParts()) part->rotateBy(drot);
    wound += drot;
    updateScisorssLift();
}

void BedCloseup::tweenReset() {
    // Past half a turn the rotation reads as negative. A crank wound by 270 stands at -90, and
    // going on to -360 takes it back the 270 it came; going to 0 would turn it forwards by 90.
    const double unwound = handle1.rotation() >= 0 ? 0 : -360;
    for (Node* part : crankParts()) tween(*part, SINK_SECONDS).rotation(unwound);
    tween(wound, SINK_SECONDS).to(0).onUpdate(&BedCloseup::updateScisorssLift);
}

// The bed rises by half of wound, the nuts and arms by a quarter. At 340 the bed has gone from 240
// to 70, the nuts from 456 to 371, and the arms lean at 112.5 degrees instead of 70.
void BedCloseup::updateScisorssLift() {
    beds[currentBed - 1]->setY(240 - wound / 2);
    for (Clip* nut : nuts) nut->setY(456 - wound / 4);
    for (std::size_t i = 0; i < arms.size(); ++i) {
        const bool lower = i < 4;
        const bool clockwise = i % 2 == 0;
        arms[i]->setY((lower ? 464 : 384) - wound / 4);
        arms[i]->setRotation((70 + wound / 8) * (clockwise ? 1 : -1));
    }
}

// What the beds hide

void BedCloseup::collectCoin3() {
    giveCoin({487, 400});
    coin3.hide();
    coin3Taken = true;
    thingTaken();
}

void BedCloseup::collectSpecialObject1() {
    // If the item cannot be given, it stays under the bed to be pressed again.
    if (!giveItem("Room7SO1", {673, 399})) return;
    special_object1.hide();
    specialObjectTaken = true;
    thingTaken();
}

void BedCloseup::thingTaken() {
    // The screwdriver is needed for moving the crank until both things are taken, in either order.
    if (coin3Taken && specialObjectTaken) removeItem("Room7Screwdriver");
}

}  // namespace tessark::room7
