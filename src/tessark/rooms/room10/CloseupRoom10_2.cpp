#include "tessark/rooms/room10/CloseupRoom10_2.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/CompassPuzzle.h"
#include "tessark/rooms/room10/PianoSecretComp.h"

namespace tessark::room10 {

CloseupRoom10_2::CloseupRoom10_2() : Closeup("CloseupRoom10_2") {
    onPress(child("wall_puzzle_btn"), &CloseupRoom10_2::openRingPuzzle);
    onPress(piano_cover_btn, &CloseupRoom10_2::openPianoCover);
    onPress(secret_compartment_btn, &CloseupRoom10_2::removeNotes);
}

void CloseupRoom10_2::openRingPuzzle() {
    if (!compassPzl) {
        compassPzl = &addInner<CompassPuzzle>(*this);
        compassPzl->moveTo({100, -20});
    }
    openInner(*compassPzl);
}

void CloseupRoom10_2::openPianoCover() {
    Animation::fadeOut(child("piano_cover_down"), "DoorCreak");
    hide(Room10::_instance->piano_cover_down);
    placeCoin(piano_cover_btn, {838, 478}, {&child("coin3"), &Room10::_instance->piano_coin});
}

void CloseupRoom10_2::removeNotes() {
    sound("Paper");
    Animation::fadeIn(piano_door_closed);
    Animation::fadeIn(sliders_on);
    show(Room10::_instance->piano_door_closed);
    nextPress(secret_compartment_btn, &CloseupRoom10_2::openCompartment);
}

void CloseupRoom10_2::openCompartment() {
    if (!secretComp) secretComp = &addInner<PianoSecretComp>(*this);
    openInner(*secretComp);
}

}  // namespace tessark::room10
