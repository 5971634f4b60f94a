/*
 * Gives one button two jobs: cage_btn takes the key first, and once useItem accepts it the cage
 * opens here and in the scene, and the same button hands out the broom.
 */
#include "tessark/rooms/room1/CloseupRoom1_1.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room1.h"
#include "tessark/tutorial/Tutorial.h"

namespace tessark::room1 {

CloseupRoom1_1::CloseupRoom1_1() : Closeup("CloseupRoom1_1") {
    onPress(cage_btn, &CloseupRoom1_1::openCage);
    placeCoin(coin1, {942, 566}, {&coin1});
}

void CloseupRoom1_1::openCage() {
    if (!useItem("room1Key")) return;
    Animation::fadeOut(cage_closed, "DoorCreak");
    show(broom, cage_open, Room1::_instance->cage_open);
    Tutorial::_instance->openCage();
    placeItem(cage_btn, "room1Broom", {520, 352}, {&broom});
}

}  // namespace tessark::room1
