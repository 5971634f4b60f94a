/*
 * Takes the casting of the key through its stages, using flags that record what has been done.
 * Presses on the furnace lead through the door puzzle, the opening of the door, the mould puzzle
 * and the quenching, while the lava button and the switch handle the filling. The two strands meet
 * in fillCast, which needs both the poured lava and the finished mould. The puzzle panels cover
 * the closeup, and its waves rest while one is shown.
 */
#include "tessark/rooms/room12/CloseupRoom12_1.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room12.h"
#include "tessark/rooms/room12/CastDoorPuzzle.h"
#include "tessark/rooms/room12/CastPuzzle.h"

namespace tessark::room12 {

CloseupRoom12_1::CloseupRoom12_1() : Closeup("CloseupRoom12_1") {
    placeItem(casting_tool, "Room12Tool", {750, 485}, {&casting_tool, &scene().casting_tool});
    placeCoin(coin, coin.position(), {&coin, &scene().child("coin")});
    onPress(furnace_btn, &CloseupRoom12_1::furnaceClicked);
    onPress(lavaBtn, &CloseupRoom12_1::fillTool);
    onPress(switchBtn, &CloseupRoom12_1::switchClicked);
    CloseupRoom12_1::close();  // the waves lie still until the closeup is first shown
}

void CloseupRoom12_1::open() {
    waves.play();
    show(waves);
    // With the lift gate open at 440 in the scene, this gives (440 - 58) / 0.48, about 796.
    lift_gate.setX((scene().lift_gate.x() - 58) / 0.48);  // the scene draws the furnace at 0.48 from (58, 262)
    liftGate.fold();
}

void CloseupRoom12_1::close() {
    waves.stop();
    hide(waves);
}

// The panel is built on first use and stored through the reference, so a half-solved puzzle is
// still there when it is opened again.
template <class Panel>
void CloseupRoom12_1::showPuzzle(View*& panel) {
    if (!panel) panel = &addInner<Panel>(*this);
    openInner(*panel);
    close();
}

bool CloseupRoom12_1::hidePuzzles() {
    // This has to come before the hiding, after which the panel would no longer count as visible.
    if (castPzl && castPzl->visible()) sound("Click");
    if (!hideFirstShown({doorPuzzle, castPzl})) return false;
    open();
    return true;
}

void CloseupRoom12_1::doorPuzzleComplete() {
    sound("Click");
    hide(*doorPuzzle);
    doorPuzzleDone = true;
    open();
    // With doorPuzzleDone set and doorOpen still false, this call goes straight to openDoor, so no
    // further press is needed.
    furnaceClicked();
}

void CloseupRoom12_1::castPuzzleComplete() {
    sound("Click");
    hide(*castPzl, castStart, scene().cast_machine_open.child("cast_start"));
    castPuzzleDone = true;
    open();
}

void CloseupRoom12_1::furnaceClicked() {
    if (!doorPuzzleDone) {
        showPuzzle<CastDoorPuzzle>(doorPuzzle);
    } else if (!doorOpen) {
        openDoor();
    } else if (!castPuzzleDone) {
        showPuzzle<CastPuzzle>(castPzl);
    } else if (lavaInCast && useItem("Room12Bucket")) {
        coolCast();
    }
}

void CloseupRoom12_1::openDoor() {
    sound("DoorSciFi");
    doorOpen = true;
    hide(unlock_puzzle);
    Animation::fadeOut(door_closed);
    Animation::fadeIn(child("door_open"));  // swung back on its hinges
    show(scene().cast_machine_open);
}

void CloseupRoom12_1::coolCast() {
    sound("SteamBurst");
    Animation::fadeOut(cast_shape_hot);
    Animation::fadeIn(cast_shape_cool);
    // The button that drove the stages now serves for picking up the key.
    placeItem(furnace_btn, "Room12ShapeKey", {435, 458}, {&cast_shape_cool});
}

void CloseupRoom12_1::fillTool() {
    if (!useItem("Room12Tool")) return;
    giveItem("Room12ToolFull", mouse());
    hide(lavaBtn);
}

// Lava may be poured before the mould is set, but the switch then does nothing until
// castPuzzleDone. Pouring and casting take separate presses.
void CloseupRoom12_1::switchClicked() {
    if (pouredLava) {
        if (castPuzzleDone) fillCast();
    } else if (useItem("Room12ToolFull")) {
        sound("Whoosh");
        pouredLava = true;
        Animation::fadeIn(lava2);
    }
}

void CloseupRoom12_1::fillCast() {
    sound("LeverPulled");
    sound("Thruster", 0.2);
    Animation::fadeIn(handle_on);
    tween(inlava, 2).y(56);
    // Both clips must be transparent before they are shown, or they would appear at full strength
    // before fading in.
    flow.setAlpha(0);
    cast_shape_hot.setAlpha(0);
    show(flow, cast_shape_hot, scene().casting_lever_on);
    tween(flow, 1).alpha(1).then(&CloseupRoom12_1::hideFlow);
    tween(cast_shape_hot, 2).alpha(1);
    lavaInCast = true;
    offPress(switchBtn);
}

}  // namespace tessark::room12
