/*
 * Runs scene 2, where a miniature of the fourth closeup's clock face hangs in the scene and is
 * redrawn on each press on back. Solving the lock calls openDoor(), which sets the flag that
 * roomComplete() needs before it lets the player leave.
 */
#include "tessark/rooms/Room2.h"

#include "tessark/Animation.h"
#include "tessark/controls/Miniature.h"
#include "tessark/effects/Flyer.h"
#include "tessark/rooms/room2/CloseupRoom2_1.h"
#include "tessark/rooms/room2/CloseupRoom2_2.h"
#include "tessark/rooms/room2/CloseupRoom2_3.h"
#include "tessark/rooms/room2/CloseupRoom2_4.h"
#include "tessark/rooms/room2/CloseupRoom2_5.h"

namespace tessark {

using namespace room2;

namespace {

// The two axes differ slightly: a 1250 by 620 face becomes about 174 by 92.
constexpr Point CLOCK_SCALE{0.139, 0.148};

}  // namespace

void Room2::registerClasses(stage::Registry& classes) {
    registerLevel<Room2, CloseupRoom2_1, CloseupRoom2_2, CloseupRoom2_3, CloseupRoom2_4, CloseupRoom2_5>(classes, 2);
}

Room2::Room2()
    : Level(2, 5, 5),
      papers(numbered<Flyer>("paper", 4)),
      smallClock(make<Miniature>(*this, Miniature::Plan{.scale = CLOCK_SCALE,
                                                        .size = {1250 * CLOCK_SCALE.x, 620 * CLOCK_SCALE.y},
                                                        .position = {847, 134},
                                                        .under = {&child("clock_frame"), &child("closeup_btn_4")}})) {
    _instance = this;
    init();
    onPress(exit_btn, &Room2::roomComplete);
    clockFaceUpdate();
}

void Room2::goBack() {
    // Redrawn before the base class goes back, so the scene already has the current hands when it
    // appears.
    clockFaceUpdate();
    Level::goBack();
}

void Room2::openDoor() {
    show(exit_btn);
    room2Complete = true;
    // Returning first lets the player see the door fade in the scene rather than behind the
    // closeup.
    goBack();
    Animation::fadeOut(door_closed, "DoorCreak");
}

void Room2::roomComplete() {
    // A press on the exit does nothing until openDoor() has run.
    if (room2Complete) roomReady();
}

void Room2::clockFaceUpdate() {
    smallClock.redraw(closeup<CloseupRoom2_4>().clock_face);
}

void Room2::stopMainEffects() {
    pauseFlyers(papers, true);
}

void Room2::startMainEffects() {
    pauseFlyers(papers, false);
}

}  // namespace tessark
