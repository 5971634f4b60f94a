/*
 * Unlocks the cabinet in two presses on the lock, one to place the key and one to turn it. The
 * drawer's button then changes from opening the lock to taking the screwdriver.
 */
#include "tessark/rooms/room7/DeskCloseup.h"

#include "tessark/rooms/room7/CloseupRoom7_3.h"

namespace tessark::room7 {

DeskCloseup::DeskCloseup(CloseupRoom7_3& host) : View("Room7DeskCloseup"), main(host) {
    onPress(drawer_button1, [this] { openInner(unlock_closeup); });
    onPress(key_btn, &DeskCloseup::placeKey);
}

void DeskCloseup::placeKey() {
    if (!useItem("Room7Key")) return;
    sound("snapWood");
    key.show();
    nextPress(key_btn, &DeskCloseup::unlockCabinet);
}

void DeskCloseup::unlockCabinet() {
    sound("Unlock");
    offPress(key_btn);
    tween(key, 0.25).rotation(150);
    // Leaves the key's quarter-second turn time to finish before the lock is hidden.
    after(0.5, &DeskCloseup::onCabinetUnlock);
}

void DeskCloseup::onCabinetUnlock() {
    sound("Click");
    sound("TechnoMulti");
    hide(unlock_closeup, child("cabinet_closed"));
    main.drawer_open.show();
    placeItem(drawer_button1, "Room7Screwdriver", {617, 555}, {&child("screwdriver"), &main.screwdriver});
}

}  // namespace tessark::room7
