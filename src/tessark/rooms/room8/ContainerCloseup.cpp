/*
 * The coin and the key can be taken at once, while the map waits behind the sync panel. As the
 * panel's puzzle advances, its small copy on the cover is updated, and when it is solved the cover
 * swings open. The same button then unrolls the map, and pressing the map calls roomReady.
 */
#include "tessark/rooms/room8/ContainerCloseup.h"

#include "tessark/rooms/Room8.h"

namespace tessark::room8 {

ContainerCloseup::ContainerCloseup(Node& keySeenFromOutside) : View("Room8ContainerCloseup") {
    placeCoin(child("coin3_btn"), {822, 577}, {&child("coin3")});
    placeItem(child("so_btn"), "Room8SO", {412, 517}, {&child("special_object"), &keySeenFromOutside});
    onPress(sync_btn, [this] { openInner(syncPzl); });
}

void ContainerCloseup::wheelsInStep() {
    constexpr double LEVER_TRAVEL = 70;
    cover_closed.child("bars").hide();
    // These values are set outright, without a tween, so the copy is right as soon as it is seen.
    cover_closed.child("outer").setRotation(0);
    cover_closed.child("knob").setY(LEVER_TRAVEL);
}

void ContainerCloseup::keyFitted() {
    cover_closed.child("key").show();
}

void ContainerCloseup::syncPuzzleComplete() {
    if (std::exchange(compartmentOpen, true)) return;  // a double press turns the key twice
    sound("MetalHatch");
    hide(syncPzl);
    swingCoverOpen();
    nextPress(sync_btn, &ContainerCloseup::unrollMap);
}

/// The panel turns on its left edge until it stands open beside the compartment.
void ContainerCloseup::swingCoverOpen() {
    constexpr double SECONDS = 0.3;
    constexpr double HINGE_X = 510;
    tween(cover_closed, SECONDS).x(HINGE_X).scaleX(0).ease(Ease::quadIn).then([this] {
        hide(cover_closed);
        show(cover_open);
        // The open cover starts at zero width, where the closed one ended, so the two halves of
        // 0.3 seconds join into one swing.
        cover_open.setScale(0, 1);
        tween(cover_open, SECONDS).scaleX(1).ease(Ease::quadOut);
    });
}

void ContainerCloseup::unrollMap() {
    hide(child("special_object2"));
    show(child("mapPopup"));
    offPress(sync_btn);
    onPress(child("mapPopup.map"), [] { Room8::_instance->roomReady(); });
}

}  // namespace tessark::room8
