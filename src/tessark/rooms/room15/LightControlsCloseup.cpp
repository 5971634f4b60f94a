/*
 * Passes the progress of the lights puzzle on to the surrounding closeup and the room.
 */
#include "tessark/rooms/room15/LightControlsCloseup.h"

#include "tessark/rooms/Room15.h"
#include "tessark/rooms/room15/CloseupRoom15_1.h"

namespace tessark::room15 {

LightControlsCloseup::LightControlsCloseup(CloseupRoom15_1& host) : View("LightControlsCloseup"), main(host) {
    onPress(lights_puzzle_btn, &LightControlsCloseup::showLightsPuzzle);
}

void LightControlsCloseup::showFuses() {
    show(child("light_off3"), child("light_off4"), main.child("fuses_fitted"), scene().child("fuses_fitted"));
}

// Called by the puzzle after its last round. Dropping the button's handler keeps the solved puzzle
// from being opened again.
void LightControlsCloseup::lightsPuzzleComplete() {
    main.turnLightsOn();
    hide(lightsPuzzle);
    offPress(lights_puzzle_btn);
}

}  // namespace tessark::room15
