/*
 * Runs the docks scene, where the back button first closes inner views and then acts by the stage
 * of the journey.
 */
#include "tessark/rooms/Room11.h"

#include "tessark/effects/rain/Rain.h"
#include "tessark/rooms/room11/CloseupRoom11_1.h"
#include "tessark/rooms/room11/CloseupRoom11_2.h"
#include "tessark/rooms/room11/CloseupRoom11_3.h"
#include "tessark/rooms/room11/CloseupRoom11_4.h"
#include "tessark/rooms/room11/SubmarineGame.h"

namespace tessark {

using namespace room11;

void Room11::registerClasses(stage::Registry& classes) {
    registerLevel<Room11, CloseupRoom11_1, CloseupRoom11_2, CloseupRoom11_3, CloseupRoom11_4>(classes, 11);
    classes.add<SubmarineGame>("SubmarineGame");
}

Room11::Room11() : Level(11, 4, 4), rain(add<Rain>()) {
    _instance = this;
    init();
    // Thirty drops fall up to 50 units a tick and drift 5 to the left; they come in again between
    // x = 0 and 1300.
    rain.init(30, 50, 5, 1200, 750, "left");
}

void Room11::endTravel() {
    travellingState = Travel::surfaced;
    closeup<CloseupRoom11_4>().openHatch();
}

bool Room11::closeInnerView() {
    auto& locker = closeup<CloseupRoom11_2>();
    auto& cockpit = closeup<CloseupRoom11_4>();
    if (hideFirstShown({&locker.lettersPopup, &locker.unlockPzl, &closeup<CloseupRoom11_3>().handCloseup})) return true;
    if (cockpit.closePanel()) return true;
    // False lets Level::goBack go on to Room::goBack. Once the journey has begun a press ends here
    // instead, even after surfacing.
    if (travellingState == Travel::docked) return false;

    // At sea there is no quay to go back to: the player turns round to the hatch, and back again.
    cockpit.submarineExit.setVisible(!cockpit.submarineExit.visible());
    return true;
}

void Room11::stopMainEffects() {
    // Hidden drops would still be moved on each tick, so the rain is paused as well.
    rain.pause();
    rain.hide();
}

void Room11::startMainEffects() {
    rain.unpause();
    rain.show();
}

}  // namespace tessark
