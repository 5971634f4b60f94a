/*
 * Takes the box button through its stages: puzzle, opened box, wrench, then tweezers. The letters
 * and the coin have buttons of their own, and taking the coin levels the scale here and in the
 * scene.
 */
#include "tessark/rooms/room14/CloseupRoom14_2.h"

#include "tessark/rooms/Room14.h"

namespace tessark::room14 {

CloseupRoom14_2::CloseupRoom14_2() : Closeup("CloseupRoom14_2") {
    onPress(box_btn, [this] { openInner(mechPuzzle); });
    onPress(letters_btn, [this] { openInner(lettersPopup); });
    nextPress(coin1_btn, [this] {
        giveCoin({456, 152});
        Room14& room = *Room14::_instance;
        offPress(coin1_btn);
        hide(coin1, child("scale_tilted"), room.scale_tilted);
        show(child("scale_level"), room.scale_level);
    });
}

void CloseupRoom14_2::openBox() {
    sound("SmallMetalCover");
    hide(mechPuzzle, mech_puzzle, box_cover_closed, Room14::_instance->box_cover);
    show(child("box_cover_open"), Room14::_instance->box_cover_open);
    nextPress(box_btn, &CloseupRoom14_2::takeWrench);
}

void CloseupRoom14_2::takeWrench() {
    // If the wrench cannot be given, it stays in the box and the tweezers are not offered yet.
    if (!giveItem("Room14Wrench", {591, 471})) return;
    Room14& room = *Room14::_instance;
    hide(wrench, room.wrench);
    placeItem(box_btn, "Room14Tweezers", {562, 499}, {&tweezers, &room.tweezers});
}

}  // namespace tessark::room14
