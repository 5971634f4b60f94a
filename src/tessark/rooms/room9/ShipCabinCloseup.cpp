#include "tessark/rooms/room9/ShipCabinCloseup.h"

#include "tessark/Animation.h"

namespace tessark::room9 {

ShipCabinCloseup::ShipCabinCloseup() : View("ShipCabinCloseup") {
    onPress(board_btn, &ShipCabinCloseup::moveBoard);
    onPress(trunk_btn, [this] { openInner(trunkUnlockPzl); });
}

void ShipCabinCloseup::moveBoard() {
    Animation::fadeOut(child("board"), "WhooshShort");
    placeCoin(board_btn, {218, 458}, {&child("coin3")});
}

void ShipCabinCloseup::unlockPuzzleComplete() {
    sound("MetalMove");
    hide(child("unlock_start_state"));
    after(0.5, &ShipCabinCloseup::openTrunk);
}

void ShipCabinCloseup::openTrunk() {
    sound("MetalHatch2");
    hide(trunkUnlockPzl);
    show(child("trunk_open"), child("metal_detector"));
    Animation::fadeOut(child("trunk_closed"));
    placeItem(trunk_btn, "Room9Detector", {682, 409}, {&child("metal_detector")});
}

}  // namespace tessark::room9
