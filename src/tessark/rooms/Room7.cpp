/*
 * Runs scene 7, with a dust effect that pauses and resumes with the main effects, and closes the
 * views nested in its four closeups one at a time.
 */
#include "tessark/rooms/Room7.h"

#include "tessark/effects/dust/Dust.h"
#include "tessark/rooms/room7/CloseupRoom7_1.h"
#include "tessark/rooms/room7/CloseupRoom7_2.h"
#include "tessark/rooms/room7/CloseupRoom7_3.h"
#include "tessark/rooms/room7/CloseupRoom7_4.h"

namespace tessark {

using namespace room7;

void Room7::registerClasses(stage::Registry& classes) {
    registerLevel<Room7, CloseupRoom7_1, CloseupRoom7_2, CloseupRoom7_3, CloseupRoom7_4>(classes, 7);
}

Room7::Room7() : Level(7, 4, 4), dustEffect(add<Dust>()) {
    _instance = this;
    init();
    dustEffect.moveTo({415, 65});
}

bool Room7::closeInnerView() {
    BedCloseup& bedCloseup = closeup<CloseupRoom7_2>().bedCloseup;
    CloseupRoom7_3& study = closeup<CloseupRoom7_3>();
    // Runs on each call, whichever view is closed, and does not count as closing one.
    bedCloseup.hideHandle();
    // Order matters: safePzl goes before libraryCloseup and unlock_closeup before deskCloseup, so
    // the inner view closes first and its holder stays.
    return hideFirstShown({&closeup<CloseupRoom7_1>().secretComp, &bedCloseup, &study.libraryCloseup.safePzl,
                           &study.libraryCloseup, &study.deskCloseup.unlock_closeup, &study.deskCloseup,
                           &study.readingCorner, &closeup<CloseupRoom7_4>().exitPuzzle});
}

void Room7::stopMainEffects() {
    dustEffect.pause(true);
}

void Room7::startMainEffects() {
    dustEffect.pause(false);
}

}  // namespace tessark
