/*
 * Opens the ring puzzle and works the piano, where each button changes its job as things are
 * uncovered. piano_cover_btn lifts the cover and then gives the coin; secret_compartment_btn moves
 * the notes aside and from then on opens the compartment. The scene is changed along with the
 * closeup.
 */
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
    // Created and placed on the first press only; later presses show the same object, so the discs
    // stay where the player left them.
    if (!compassPzl) {
        compassPzl = &addInner<CompassPuzzle>(*this);
        compassPzl->moveTo({100, -20});
    }
    openInner(*compassPzl);
}

void CloseupRoom10_2::openPianoCover() {
    Animation::fadeOut(child("piano_cover_down"), "DoorCreak");
    hide(Room10::_instance->piano_cover_down);
    show(child("piano_cover_up"), Room10::_instance->child("piano_cover_up"));
    placeCoin(piano_cover_btn, {838, 478}, {&child("coin3"), &Room10::_instance->piano_coin});
}

void CloseupRoom10_2::removeNotes() {
    sound("Paper");
    Room10& room = *Room10::_instance;
    hide(child("notes"), room.child("notes"));
    show(child("notes_aside"), room.child("notes_aside"));
    Animation::fadeIn(piano_door_closed);
    Animation::fadeIn(sliders_on);
    show(room.piano_door_closed);
    nextPress(secret_compartment_btn, &CloseupRoom10_2::openCompartment);
}

void CloseupRoom10_2::openCompartment() {
    if (!secretComp) secretComp = &addInner<PianoSecretComp>(*this);
    openInner(*secretComp);
}

}  // namespace tessark::room10
