#include "tessark/rooms/room11/CloseupRoom11_2.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room11.h"

namespace tessark::room11 {

CloseupRoom11_2::CloseupRoom11_2() : Closeup("CloseupRoom11_2") {
    placeCoin(child("coin2_btn"), {913, 76}, {&child("coin2")});
    onPress(cover_btn, [this] { openInner(unlockPzl); });
}

void CloseupRoom11_2::doorUnlockComplete() {
    sound("MetalHatch2");
    hide(unlockPzl, Room11::_instance->cover1_closed, Room11::_instance->unlock_puzzle);
    for (Clip* part : {&unlock_puzzle, &cover1_closed}) {
        part->setMouseEnabled(false);
        Animation::fadeOut(*part);
    }
    nextPress(cover_btn, &CloseupRoom11_2::takeKnife);
}

void CloseupRoom11_2::takeKnife() {
    if (!giveItem("Room11Knife", {699, 386})) return;
    hide(knife);
    nextPress(cover_btn, [this] { openInner(lettersPopup); });
}

}  // namespace tessark::room11
