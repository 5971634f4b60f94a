/*
 * Handles two separate buttons: one takes the empty injector and then opens the injection view,
 * the other lifts the plate and then becomes the coin's pickup.
 */
#include "tessark/rooms/room14/CactusCloseup.h"

namespace tessark::room14 {

CactusCloseup::CactusCloseup() : View("CactusCloseup") {
    onPress(cactus_btn, &CactusCloseup::placeInjector);
    onPress(coin2_btn, &CactusCloseup::liftPlate);
}

void CactusCloseup::placeInjector() {
    if (!useItem("Room14InjectorEmpty")) return;
    sound("Squish");
    injectionCloseup.show();
    nextPress(cactus_btn, [this] { openInner(injectionCloseup); });
}

void CactusCloseup::acidCollected() {
    // Collecting ends the button's use, so the injection view cannot be opened again.
    offPress(cactus_btn);
    after(0.1, [this] { injectionCloseup.hide(); });
}

void CactusCloseup::liftPlate() {
    sound("Whoosh");
    plate.hide();
    show(child("plate_aside"));
    placeCoin(coin2_btn, {926, 672}, {&coin2});
}

}  // namespace tessark::room14
