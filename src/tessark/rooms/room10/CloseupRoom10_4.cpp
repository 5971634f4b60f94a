#include "tessark/rooms/room10/CloseupRoom10_4.h"

#include "tessark/Animation.h"

namespace tessark::room10 {

CloseupRoom10_4::CloseupRoom10_4() : Closeup("CloseupRoom10_4") {
    onPress(coin_btn, &CloseupRoom10_4::openDrawer);
    onPress(child("gramophone_btn"), [this] { openInner(gramophonePzl); });
    onPress(child("handle_btn"), &CloseupRoom10_4::showHandlePopup);
}

void CloseupRoom10_4::openDrawer() {
    Animation::fadeOut(child("drawer_door_closed"), "DoorCreak");
    coin2.show();
    placeCoin(coin_btn, {668, 543}, {&coin2});
}

void CloseupRoom10_4::showHandlePopup() {
    if (!gramophonePzl.gramophoneWinded) openInner(handlePopup);
}

}  // namespace tessark::room10
