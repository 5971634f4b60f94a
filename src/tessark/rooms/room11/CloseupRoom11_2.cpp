/*
 * Leads through the locker in a fixed order by swapping the handler of one button: it opens the
 * tile lock, then takes the knife, then opens the letters. The lock's state is copied to the
 * closeup and the room by showTiles().
 */
#include "tessark/rooms/room11/CloseupRoom11_2.h"

#include <string>
#include "tessark/rooms/Room11.h"

namespace tessark::room11 {

CloseupRoom11_2::CloseupRoom11_2() : Closeup("CloseupRoom11_2") {
    placeCoin(child("coin2_btn"), {913, 76}, {&child("coin2")});
    onPress(cover_btn, [this] { openInner(unlockPzl); });
}

void CloseupRoom11_2::doorUnlockComplete() {
    sound("MetalHatch2");
    Room11& scene = *Room11::_instance;
    hide(unlockPzl, unlock_puzzle, cover1_closed, scene.cover1_closed, scene.unlock_puzzle);
    show(child("door_open"), scene.child("locker_open"));
    nextPress(cover_btn, &CloseupRoom11_2::takeKnife);
}

void CloseupRoom11_2::showTiles(const std::vector<Clip*>& tiles) {
    Room11& scene = *Room11::_instance;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Tiles are matched by position, so tiles[0] turns "p1"; the list must come in the order
        // of the names.
        const std::string tile = "p" + std::to_string(i + 1);
        unlock_puzzle.child(tile).setRotation(tiles[i]->rotation());
        scene.unlock_puzzle.child(tile).setRotation(tiles[i]->rotation());
    }
}

void CloseupRoom11_2::takeKnife() {
    if (!giveItem("Room11Knife", {699, 386})) return;
    hide(knife, Room11::_instance->child("knife"));
    nextPress(cover_btn, [this] { openInner(lettersPopup); });
}

}  // namespace tessark::room11
