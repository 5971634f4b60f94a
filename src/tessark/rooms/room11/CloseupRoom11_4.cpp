/*
 * Ties the submarine's controls together: a wheel and four panels that open over the closeup, and
 * the hatch that leads out. Buttons open a panel through showPanel(), and closePanel() puts away
 * what is open. The systems and radar panels also have miniatures on the console, redrawn when
 * their panel closes so that they show how it was left. Finished puzzles report back here, which
 * sets their flags and takes their buttons away.
 */
#include "tessark/rooms/room11/CloseupRoom11_4.h"

#include "tessark/rooms/Room11.h"
#include "tessark/rooms/room11/CoordinatesCloseup.h"
#include "tessark/rooms/room11/RadarPuzzle.h"
#include "tessark/rooms/room11/SubmarineGame.h"
#include "tessark/rooms/room11/SystemsPuzzle.h"
#include "tessark/rooms/room11/TurboCloseup.h"

namespace tessark::room11 {

CloseupRoom11_4::CloseupRoom11_4()
    : Closeup("CloseupRoom11_4"),
      bigWheel(child<SubmarineGame>("bigWheel")),
      systemsPzl(addInner<SystemsPuzzle>(*this)),
      radarPzl(addInner<RadarPuzzle>(*this)),
      coordinatesCloseup(addInner<CoordinatesCloseup>(*this)),
      turboCloseup(addInner<TurboCloseup>(*this)),
      systemBitmap(make<Miniature>(*this, Miniature::Plan{.scale = {0.22, 0.22},
                                                          .size = {275, 203},
                                                          .position = {242, 450},
                                                          .under = {&bigWheel, &submarineExit}})),
      radarBitmap(make<Miniature>(*this, Miniature::Plan{.scale = {0.21, 0.21},
                                                         .size = {263, 194},
                                                         .position = {700, 450},
                                                         .under = {&bigWheel, &submarineExit}})) {
    // The wheel is an existing child, not built by addInner() with the closeup as its argument, so
    // it is handed the closeup here.
    bigWheel.init(*this);
    onPress(smallWheel, &CloseupRoom11_4::showWheel);
    onPress(child("systems_btn"), &CloseupRoom11_4::showPanel, &systemsPzl);
    onPress(child("radar_btn"), &CloseupRoom11_4::showPanel, &radarPzl);
    onPress(child("coordinates_btn"), &CloseupRoom11_4::showPanel, &coordinatesCloseup);
    onPress(child("turbo_btn"), &CloseupRoom11_4::showPanel, &turboCloseup);
    onPress(exitBtn, &CloseupRoom11_4::leave);
    waves.stop();
}

// The small wheel gives way to the big one while that is open; hideWheel() must undo both halves,
// or no wheel could be pressed.
void CloseupRoom11_4::showWheel() {
    openInner(bigWheel);
    hide(smallWheel);
}

void CloseupRoom11_4::hideWheel() {
    hide(bigWheel);
    show(smallWheel);
}

void CloseupRoom11_4::showPanel(View* panel) {
    panel->raise();
    openInner(*panel);
}

// Puts away one thing a call. The wheel comes first and has its own way out, since closing it must
// bring the small wheel back.
bool CloseupRoom11_4::closePanel() {
    if (bigWheel.visible()) {
        hideWheel();
        return true;
    }
    // The miniatures are redrawn while their panels are still shown, before the last line hides
    // one.
    if (radarPzl.visible()) radarPuzzleUpdate();
    if (systemsPzl.visible()) systemsPuzzleUpdate();
    return hideFirstShown({&coordinatesCloseup, &radarPzl, &systemsPzl, &turboCloseup});
}

void CloseupRoom11_4::systemsPuzzleUpdate() {
    systemBitmap.redraw(systemsPzl, {&systemsPzl.bg3});
    hide(child("firstSystem"));
}

void CloseupRoom11_4::radarPuzzleUpdate() {
    radarBitmap.redraw(radarPzl, {&radarPzl.bg4});
    hide(child("firstRadar"));
}

void CloseupRoom11_4::systemsPuzzleComplete() {
    // This way of closing the panel bypasses closePanel(), so the miniature has to be brought up
    // to date here, before the panel is hidden.
    systemsPuzzleUpdate();
    sound("Click");
    systemsPzlComplete = true;
    hide(systemsPzl, child("systems_btn"));
}

// Takes away the button but leaves the panel itself open; closePanel() still closes it.
void CloseupRoom11_4::coordinatesPuzzleDone() {
    coordinatesPuzzleComplete = true;
    show(navigation.child("green_light"), navigation.child("coordinates"), child("keypad_done"));
    hide(child("coordinates_btn"));
}

void CloseupRoom11_4::openHatch() {
    hide(submarineExit.child("door"));
    show(exitBtn, submarineExit.child("door_open"), child("mirror_open"));
}

void CloseupRoom11_4::leave() {
    // The handler goes first, so a second press cannot call roomReady() again.
    offPress(exitBtn);
    Room11::_instance->roomReady();
}

}  // namespace tessark::room11
