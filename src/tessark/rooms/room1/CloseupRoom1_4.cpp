/*
 * Leads out of the yard in two presses on fence_btn: one with the bowcutters cuts the fence, the
 * next reports the room as ready. Without the cutters the first handler stays in place.
 */
#include "tessark/rooms/room1/CloseupRoom1_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room1.h"

namespace tessark::room1 {

CloseupRoom1_4::CloseupRoom1_4() : Closeup("CloseupRoom1_4") {
    onPress(child("container_closeup_btn"), [this] { openInner(container_closeup); });
    onPress(fence_btn, &CloseupRoom1_4::cutFence);
}

void CloseupRoom1_4::cutFence() {
    if (!useItem("room1Bowcutters")) return;
    Animation::fadeOut(fence_not_cut, "flashlight");
    Animation::fadeIn(fenceOnGround);
    show(Room1::_instance->fence);
    nextPress(fence_btn, [] { Room1::_instance->roomReady(); });
}

}  // namespace tessark::room1
