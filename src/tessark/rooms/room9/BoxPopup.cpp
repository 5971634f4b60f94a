/*
 * Turns c1 by dragging, with c2 copying its angle, until a release near upright ends the turning.
 * The covers then straighten and slide apart, and cover_btn gives the disk.
 */
#include "tessark/rooms/room9/BoxPopup.h"

#include "tessark/controls/Snap.h"

namespace tessark::room9 {

BoxPopup::BoxPopup(std::string_view asset, std::string boxType, int diskNumber)
    : Closeup(asset),
      box(std::move(boxType)),
      disk("Room9SO" + std::to_string(diskNumber)),
      special_object(child("special_object" + std::to_string(diskNumber))) {
    c1.setRotation(90);
    c2.setRotation(90);
    covers.onTurn([this] { c2.setRotation(c1.rotation()); })
        .sounds("UICLICK", "UICLICK")
        .onEnd(&BoxPopup::coversReleased)
        .arm();
}

void BoxPopup::coversReleased() {
    // A release at exactly 5 degrees either way does not count, and the covers stay free to turn.
    if (!strictlyBetween(c1.rotation(), -5, 5)) return;
    covers.finish();
    // Only this tween carries the next step, so slideApart runs once for the pair.
    tween(c1, 0.15).rotation(0).ease(Ease::backOut).then(&BoxPopup::slideApart);
    tween(c2, 0.15).rotation(0).ease(Ease::backOut);
    onPress(cover_btn, &BoxPopup::takeDisk);
}

void BoxPopup::slideApart() {
    sound("MetalSlide");
    tween(c1, 0.4).x(408).ease(Ease::backOut);
    tween(c2, 0.4).x(788).ease(Ease::backOut);
}

void BoxPopup::takeDisk() {
    removeItem(box);
    giveItem(disk, {591, 304});
    hide(special_object);
    offPress(cover_btn);
}

}  // namespace tessark::room9
