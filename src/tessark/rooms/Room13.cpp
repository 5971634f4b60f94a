/*
 * Closes the lounge's inner views in order, and keeps the scene's small drawing of the code in
 * step with the slider panel.
 */
#include "tessark/rooms/Room13.h"

#include "tessark/rooms/room13/CloseupRoom13_1.h"
#include "tessark/rooms/room13/CloseupRoom13_2.h"
#include "tessark/rooms/room13/CloseupRoom13_3.h"
#include "tessark/rooms/room13/CloseupRoom13_4.h"
#include "tessark/rooms/room13/CloseupRoom13_5.h"
#include "tessark/rooms/room13/CloseupRoom13_6.h"

namespace tessark {

using namespace room13;

void Room13::registerClasses(stage::Registry& classes) {
    registerLevel<Room13, CloseupRoom13_1, CloseupRoom13_2, CloseupRoom13_3, CloseupRoom13_4, CloseupRoom13_5,
                  CloseupRoom13_6>(classes, 13);
}

Room13::Room13() : Level(13, 6, 6) {
    _instance = this;
    init();
}

bool Room13::closeInnerView() {
    if (hideFirstShown({&closeup<CloseupRoom13_2>().doorUnlockPzl})) return true;

    if (auto& wall = closeup<CloseupRoom13_4>(); wall.digitsPuzzle.visible()) {
        wall.digitsPuzzleUpdate();
        wall.digitsPuzzle.hide();
        return true;
    }
    // The press that closes the wall puzzle returns above, so the scene's copy is redrawn by the
    // next press that gets this far.
    digitsPuzzleUpdate2();

    auto& safe = closeup<CloseupRoom13_5>();
    auto& balcony = closeup<CloseupRoom13_6>().balconyCloseup;
    // The balcony's popup and table stand before the balcony itself, so that a press takes the
    // innermost view first.
    return hideFirstShown({safe.digitsPuzzle2, safe.mechPuzzle, &balcony.hintPopup, &balcony.tableCloseup, &balcony});
}

void Room13::digitsPuzzleUpdate2() {
    // While the picture still hangs there the code is hidden, so nothing is drawn.
    if (picture.visible()) return;
    digitsBitmap.redraw(closeup<CloseupRoom13_4>().digitsPuzzle);

    // The first drawing joins the scene on top, and must not show through a closeup that stays open.
    if (currentCloseup >= 0) closeups[currentCloseup]->raise();
}

}  // namespace tessark
