/*
 * Opens the box in stages through one button: unlock_btn first shows the spinning lock, then gives
 * the bulbs and at last the small weight. The big weight can be taken apart from all this.
 */
#include "tessark/rooms/room15/CloseupRoom15_2.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room15.h"

namespace tessark::room15 {

CloseupRoom15_2::CloseupRoom15_2() : Closeup("CloseupRoom15_2") {
    placeItem(child("weight_btn"), "Room15WBig", {708, 162}, {&child("weight_large"), &scene().weight_large});
    onPress(unlock_btn, &CloseupRoom15_2::showUnlockPuzzle);
}

void CloseupRoom15_2::spinUnlockComplete() {
    sound("MetalHatch2");
    hide(spinUnlock, child("lid"), scene().box_cover, scene().box_closed);
    Animation::fadeOut(child("cover_closed"));
    Animation::fadeIn(child("cover_open"));  // the door swings back on its hinges
    show(scene().child("box_open"));
    nextPress(unlock_btn, &CloseupRoom15_2::collectBulbs);
}

void CloseupRoom15_2::collectBulbs() {
    // Without room for the bulbs the box stays as it is, and the weight cannot be reached before
    // they are taken.
    if (!giveItem("Room15Bulbs", {364, 491})) return;
    hide(child("bulbs"));
    show(scene().box_empty);
    placeItem(unlock_btn, "Room15WSmall1", {458, 395}, {&child("weight_small1"), &scene().box_weight});
}

}  // namespace tessark::room15
