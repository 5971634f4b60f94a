#include "tessark/rooms/room8/ContainerCloseup.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room8.h"

namespace tessark::room8 {

ContainerCloseup::ContainerCloseup() : View("Room8ContainerCloseup") {
    placeCoin(child("coin3_btn"), {822, 577}, {&child("coin3")});
    placeItem(child("so_btn"), "Room8SO", {412, 517}, {&child("special_object")});
    onPress(sync_btn, [this] { openInner(syncPzl); });
}

void ContainerCloseup::wheelsInStep() {
    constexpr double LEVER_TRAVEL = 70;
    cover_closed.child("bars").hide();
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
    Animation::fadeOut(cover_closed);
    nextPress(sync_btn, &ContainerCloseup::unrollMap);
}

void ContainerCloseup::unrollMap() {
    hide(child("special_object2"));
    show(child("mapPopup"));
    offPress(sync_btn);
    onPress(child("mapPopup.map"), [] { Room8::_instance->roomReady(); });
}

}  // namespace tessark::room8
