#include "tessark/rooms/room10/HandlePopup.h"

#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/CloseupRoom10_4.h"

namespace tessark::room10 {

namespace {

constexpr double COIL_LENGTH = 182;  ///< from the barrel's mouth to the plate
constexpr double LARGE_TO_MEDIUM = 104.0 / 50;
constexpr double MEDIUM_TO_SMALL = 50.0 / 30;

}  // namespace

HandlePopup::HandlePopup(CloseupRoom10_4& host) : View("HandlePopup"), main(host) {
    onPress(handle_btn, &HandlePopup::fitHandle);
}

void HandlePopup::fitHandle() {
    if (!useItem("Room10Handle")) return;
    sound("Whoosh");
    show(handle, main.handle, main.gramophonePzl.handle, Room10::_instance->gramophone_handle);
    offPress(handle_btn);
    crank.onTurn(&HandlePopup::wind).sounds("UICLICK", "UICLICK").arm();
}

void HandlePopup::wind(double step) {
    if (step > 0) {
        spring.moveBy({-0.2 * step, 0});
        coil.setScale((COIL_LENGTH + spring.x()) / COIL_LENGTH, 1);
        // The pawl lets the train turn one way only: the large wheel with the crank, the others as they mesh.
        gear1.rotateBy(step);
        for (Clip* gear : {&gear2, &gear3}) gear->rotateBy(-step * LARGE_TO_MEDIUM);
        gear4.rotateBy(step * LARGE_TO_MEDIUM * MEDIUM_TO_SMALL);
    }
    if (spring.x() > -90) return;

    sound("Click");
    main.gramophonePzl.gramophoneWinded = true;
    tween(handle, 1.5).rotation(0).ease(Ease::backInOut);
    crank.release();
    crank.disarm();
}

}  // namespace tessark::room10
