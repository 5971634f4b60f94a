/*
 * Handles the pickups at the dresser and opens its compartment view, with the key, drawer and coin
 * matched in Room7's scene.
 */
#include "tessark/rooms/room7/CloseupRoom7_1.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room7.h"

namespace tessark::room7 {

CloseupRoom7_1::CloseupRoom7_1() : Closeup("CloseupRoom7_1") {
    placeItem(child("key_btn"), "Room7Key", {460, 597}, {&child("key"), &Room7::_instance->key});
    onPress(coin2_btn, &CloseupRoom7_1::openCoinDrawer);
    onPress(child("secret_comp_btn"), [this] { openInner(secretComp); });
}

void CloseupRoom7_1::openCoinDrawer() {
    sound("TechnoMulti");
    drawer1_closed.setMouseEnabled(false);
    Animation::fadeOut(drawer1_closed);
    Room7::_instance->locker_open.show();
    // The button that opened the drawer now serves the coin, so taking it needs a second press.
    placeCoin(coin2_btn, {664, 365}, {&child("coin2"), &Room7::_instance->drawer_coin});
}

}  // namespace tessark::room7
