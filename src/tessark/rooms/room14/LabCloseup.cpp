/*
 * Sets out the lab's items and decides what a press on the machine means: load the selected item,
 * open the mixing puzzle, or hand over the empty bottle.
 */
#include "tessark/rooms/room14/LabCloseup.h"

namespace tessark::room14 {

// The puzzle is built before this view's private clips are set, so its constructor may keep the
// reference to the lab but must not use those clips.
LabCloseup::LabCloseup(CloseupRoom14_1& host) : View("LabCloseup"), mixingPuzzle(addInner<MixingPuzzle>(*this, host)) {
    placeItem(child("injector_btn"), "Room14InjectorEmpty", {355, 491}, {&child("injector")});
    placeItem(child("bottles_btn"), "Room14Bottles", {341, 337}, {&child("tubes")});
    placeItem(child("cup_btn"), "Room14CupEmpty", {614, 402}, {&child("cup_empty1")});
    onPress(child("hint_btn"), [this] { openInner(hintPopup); });
    onPress(machine_btn, &LabCloseup::useMachine);
    onPress(coin3_btn, &LabCloseup::clearBrokenTube);
}

void LabCloseup::useMachine() {
    if (mixingPuzzle.loadSelectedItem()) return;
    if (!acid_tube_empty.visible()) return openInner(mixingPuzzle);
    // Without room for the bottle nothing is hidden, so the next press tries again.
    if (giveItem("Room14BottleEmpty", {939, 375})) hide(acid_tube_empty, mixingPuzzle.empty_bottle);
}

void LabCloseup::clearBrokenTube() {
    sound("Click");
    broken_tube.hide();
    show(child("broken_tube_aside"));
    placeCoin(coin3_btn, {616, 679}, {&coin3});
}

}  // namespace tessark::room14
