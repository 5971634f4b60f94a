/*
 * Nests the way to the metal detector in three views: the hull closeup owns the cabin, and the
 * cabin owns the trunk's lock. Turning the hatch handle far enough gives access to the cabin,
 * where a press on the trunk opens the lock. The lock knows nothing of its owner and only sends a
 * signal when solved, on which the cabin opens the trunk.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/controls/Slide.h"
#include "tessark/controls/Snap.h"
#include "tessark/controls/Turn.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

/// The key slider lifts and lowers four wards, and the bolt passes a ward only while its gap is in line.
class TrunkUnlockPuzzle : public View {
public:
    TrunkUnlockPuzzle() : View("TrunkUnlockPuzzle") {
        key.onMove(&TrunkUnlockPuzzle::moveWards).sounds("", "UI_distinct").onEnd(&TrunkUnlockPuzzle::freeBolt).arm();
        bolt.sounds("UI_distinct").onEnd(&TrunkUnlockPuzzle::snapBolt).arm();
    }

    stage::Signal<> solved;

private:
    static constexpr double HOME = 880, STEP = 155, PLAY = 20;
    static constexpr double FACTORS[] = {-1.5, 0.65, -0.95, 1.8};

    void moveWards(Point way) {
        // The shifts add up over a drag. A way of 100 moves the wards by -150, 65, -95 and 180, so
        // they never line up by moving together.
        for (int i = 0; i < 4; ++i) wards[i]->moveBy({0, FACTORS[i] * way.x});
    }

    // Both limits are exclusive, and the index check lets freeBolt ask about ward -1 at the start
    // and ward 4 at the end.
    bool isOpen(int ward) const { return ward >= 0 && ward < 4 && strictlyBetween(wards[ward]->y(), -275, -185); }

    void freeBolt() {
        const double x = HOME - STEP * sliderPosition;
        const double left = x - PLAY - (isOpen(sliderPosition) ? STEP : 0);
        // At position 1, with x 725, ward 0 open and ward 1 closed, left is 705 and right is 900:
        // the bolt can go back but not on.
        const double right = x + (isOpen(sliderPosition - 1) ? STEP + PLAY : isOpen(sliderPosition) ? 2 * PLAY : PLAY);
        bolt.track = {left, 361, right - left, 0};
    }

    void snapBolt() {
        // The bolt travels towards smaller x, hence the minus sign: x 420 gives about -2.97,
        // rounded to -3, so position 3.
        sliderPosition = -static_cast<int>(roundHalfUp((slider2.x() - HOME) / STEP));
        tween(slider2, 0.1).x(HOME - STEP * sliderPosition);
        drag_btn.setX(slider2.x());
        if (sliderPosition < 4) return;
        key.finish();
        bolt.finish();
        solved.send();
    }

    int sliderPosition = 0;
    const std::vector<Clip*> wards = numbered("s", 4);
    // slider2 and drag_btn must be declared before bolt, whose initialiser uses them, since
    // members are initialised in order of declaration.
    Clip& slider2 = child("slider2");
    Clip& drag_btn = child("drag_btn");
    Slide key{*this, child("slider1"), {319, 103, 450, 0}};
    Slide bolt{*this, drag_btn, slider2, {860, 361, 40, 0}};
};

/// Inside the wreck: a coin behind a board, and the trunk with the metal detector.
class ShipCabinCloseup : public View {
public:
    ShipCabinCloseup() : View("ShipCabinCloseup") {
        onPress(child("board_btn"), &ShipCabinCloseup::moveBoard);
        onPress(trunk_btn, [this] { openInner(trunkUnlockPzl); });
        listen(trunkUnlockPzl.solved, &ShipCabinCloseup::unlockPuzzleComplete);
    }

    TrunkUnlockPuzzle& trunkUnlockPzl = addInner<TrunkUnlockPuzzle>();

private:
    void moveBoard() {
        Animation::fadeOut(child("board"), "WhooshShort");
        placeCoin(child("board_btn"), {218, 458}, {&child("coin3")});
    }

    void unlockPuzzleComplete() {
        sound("MetalMove");
        child("unlock_start_state").hide();
        after(0.5, &ShipCabinCloseup::openTrunk);
    }

    void openTrunk() {
        sound("MetalHatch2");
        trunkUnlockPzl.hide();
        Animation::fadeOut(child("trunk_closed"));
        placeItem(trunk_btn, "Room9Detector", {682, 409}, {&child("metal_detector")});
    }

    Clip& trunk_btn = child("trunk_btn");
};

/// The wreck's hull, whose hatch opens at the end of its handle's turn.
class CloseupRoom9_1 : public Closeup {
public:
    CloseupRoom9_1() : Closeup("CloseupRoom9_1") {
        onPress(hatch_btn, [this] { openInner(ship_hatch); });
        turn.clockwiseOnly().onTurn(&CloseupRoom9_1::checkHandle).sounds("UICLICK", "UICLICK").arm();
    }

    Clip& ship_hatch = child("ship_hatch");
    ShipCabinCloseup& cabinCloseup = addInner<ShipCabinCloseup>();

private:
    void checkHandle() {
        // The handle counts as turned only within the last 20 degrees short of 0; a rotation of
        // exactly -20 or 0 does not.
        if (!strictlyBetween(handle.rotation(), -20, 0)) return;
        sound("MetalInstall");
        turn.finish();
        nextPress(hatch_btn, [this] { openInner(cabinCloseup); });
        after(0.5, [this] {
            hide(ship_hatch, onBeach("ship_closed"));
            Animation::fadeOut(child("ship_cover_closed"), "DoorSciFi");
        });
    }

    Clip& hatch_btn = child("hatch_btn");
    Clip& handle = child("ship_hatch.handle");
    Turn turn{*this, handle, Smoothed{}};
};

}  // namespace tessark::room9
