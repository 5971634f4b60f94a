/*
 * Handles two finds in the cabin: pressing the board fades it out and uncovers a coin, and
 * pressing the trunk opens its lock puzzle as an inner view. Once solved, the puzzle calls back
 * into this closeup, which opens the trunk here, in the hull closeup and in the room scene.
 */
#include "tessark/rooms/room9/ShipCabinCloseup.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room9.h"
#include "tessark/rooms/room9/CloseupRoom9_1.h"

namespace tessark::room9 {

ShipCabinCloseup::ShipCabinCloseup() : View("ShipCabinCloseup") {
    onPress(board_btn, &ShipCabinCloseup::moveBoard);
    onPress(trunk_btn, [this] { openInner(trunkUnlockPzl); });
}

void ShipCabinCloseup::moveBoard() {
    Animation::fadeOut(child("board"), "WhooshShort");
    Animation::fadeIn(child("board_aside"));
    placeCoin(board_btn, {218, 458}, {&child("coin3")});
}

void ShipCabinCloseup::unlockPuzzleComplete() {
    sound("MetalMove");
    hide(child("unlock_start_state"));
    // The pause keeps the puzzle on view for half a second without its start state, until
    // openTrunk hides it.
    after(0.5, &ShipCabinCloseup::openTrunk);
}

void ShipCabinCloseup::openTrunk() {
    sound("MetalHatch2");
    hide(trunkUnlockPzl);
    show(child("trunk_open"), child("metal_detector"));
    // The hull's doorway and the wreck in the scene look in at the same trunk.
    Room9& room = *Room9::_instance;
    auto& hull = room.closeup<CloseupRoom9_1>();
    hide(hull.child("hull_trunk_lid"), room.child("wreck_trunk_lid"));
    show(hull.child("hull_trunk_open"), room.child("wreck_trunk_open"));
    Animation::fadeOut(child("trunk_closed"));
    placeItem(trunk_btn, "Room9Detector", {682, 409}, {&child("metal_detector")});
}

}  // namespace tessark::room9
