/*
 * Opens the drawer on the first press, then makes the same button the pickup for the key; the coin
 * is independent of both.
 */
#pragma once

#include "tessark/rooms/Room13.h"
#include "tessark/rooms/room13/SparklingCloseup.h"

namespace tessark::room13 {

/// The commode, with the balcony's key in its drawer.
class CloseupRoom13_3 : public SparklingCloseup {
public:
    CloseupRoom13_3() : SparklingCloseup("CloseupRoom13_3") {
        onPress(drawerBtn, &CloseupRoom13_3::openDrawer);
        placeCoin(child("coin1Btn"), {908, 594}, {&child("coin1"), &scene().child("coin1")});
    }

private:
    void openDrawer() {
        sound("TechnoMulti");
        hide(drawerClosed);
        // Only the closeup's drawer was hidden above; the scene's closed drawer goes to placeItem
        // together with the key.
        placeItem(drawerBtn, "Room13Key", {373, 535}, {&child("key"), &scene().drawerClosed});
    }

    Clip& drawerBtn = child("drawerBtn");
    Clip& drawerClosed = child("drawerClosed");
};

}  // namespace tessark::room13
