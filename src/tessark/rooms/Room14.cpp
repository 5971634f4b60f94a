/*
 * Runs scene 14 on top of Level and decides what a press on back does. An open inner view takes
 * the press first. With none open, the press refreshes the small picture of the first closeup's
 * puzzle, hides the initial cover and goes on to Room.
 */
#include "tessark/rooms/Room14.h"

#include "tessark/rooms/room14/CloseupRoom14_1.h"
#include "tessark/rooms/room14/CloseupRoom14_2.h"
#include "tessark/rooms/room14/CloseupRoom14_3.h"
#include "tessark/rooms/room14/CloseupRoom14_4.h"
#include "tessark/rooms/room14/CloseupRoom14_5.h"

namespace tessark {

using namespace room14;

void Room14::registerClasses(stage::Registry& classes) {
    registerLevel<Room14, CloseupRoom14_1, CloseupRoom14_2, CloseupRoom14_3, CloseupRoom14_4, CloseupRoom14_5>(classes,
                                                                                                               14);
}

Room14::Room14() : Level(14, 5, 5) {
    _instance = this;
    init();
}

void Room14::goBack() {
    sound("Click");
    // A press that hides an inner view ends here, so the closeup under it stays open.
    if (closeInnerView()) return;
    unlockPuzzleUpdateMain();
    initial_cover.hide();
    Room::goBack();  // NOLINT(bugprone-parent-virtual-call): the click has been played already
}

bool Room14::closeInnerView() {
    auto& doors = closeup<CloseupRoom14_1>();
    auto& bench = closeup<CloseupRoom14_2>();
    auto& desk = closeup<CloseupRoom14_4>();
    // Both pointers can be null, so each is tested before the addresses of its members are taken.
    LabCloseup* lab = doors.labCloseup;
    CactusCloseup* cactus = desk.cactusCloseup;
    // The chain stops at the first list that hid something. A panel stands before the view that
    // holds it: mixingPuzzle goes before lab.
    return (lab && hideFirstShown({&lab->mixingPuzzle, &lab->hintPopup, lab})) ||
           hideFirstShown({doors.exitCloseup, &bench.mechPuzzle, &bench.lettersPopup}) ||
           (cactus && hideFirstShown({&cactus->injectionCloseup, cactus})) ||
           hideFirstShown({desk.magnifierPuzzle, &desk.unlockPuzzle2, &doors.unlockPuzzle1});
}

void Room14::unlockPuzzleUpdateMain() {
    auto& doors = closeup<CloseupRoom14_1>();
    // Once the puzzle is complete, the miniature keeps the picture it was last given here.
    if (!doors.unlock1Complete) doors.unlockPuzzle1.drawInto(unlockBitmap);
}

}  // namespace tessark
