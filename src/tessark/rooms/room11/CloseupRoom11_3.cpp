/*
 * Uncovers the turbocharger step by step: two ropes to cut in either order, then the cover, then
 * the item itself. The rope buttons outlive the ropes and serve the later steps together.
 */
#include "tessark/rooms/room11/CloseupRoom11_3.h"

#include "tessark/rooms/Room11.h"

namespace tessark::room11 {

CloseupRoom11_3::CloseupRoom11_3() : Closeup("CloseupRoom11_3") {
    placeCoin(child("coinBtn"), {616, 54}, {&child("coin"), &child("coinBtn")});
    for (int index : {0, 1}) onPress(*ropeButtons[index], &CloseupRoom11_3::cutRope, index);
    onPress(child("hand_btn"), [this] { openInner(handCloseup); });
}

void CloseupRoom11_3::cutRope(int index) {
    // The knife is only checked for, not used up, as it has two ropes to cut; it is removed after
    // the second.
    if (!selected("Room11Knife")) return;
    Animation::fadeOut(*ropes[index], "Whoosh");
    hide(index == 0 ? Room11::_instance->rope1 : Room11::_instance->rope2);
    // Without its handler a rope cannot be cut, and counted, twice.
    offPress(*ropeButtons[index]);
    if (++ropesCut < 2) return;

    removeItem("Room11Knife");
    for (Clip* button : ropeButtons) nextPress(*button, &CloseupRoom11_3::liftCover);
}

void CloseupRoom11_3::liftCover() {
    Animation::fadeOut(child("cover"), "SandDigging");
    hide(Room11::_instance->cover);
    for (Clip* button : ropeButtons) nextPress(*button, &CloseupRoom11_3::takeTurbo);
}

void CloseupRoom11_3::takeTurbo() {
    if (!giveItem("Room11Turbo", {342, 332})) return;
    hide(child("turbocharger"));
    for (Clip* button : ropeButtons) offPress(*button);
}

}  // namespace tessark::room11
