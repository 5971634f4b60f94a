/*
 * Gives one button three tasks in turn: it takes the key, opens the door after a short delay, and
 * from then on leads to the balcony view. Door and scene change together in openDoor.
 */
#pragma once

#include "tessark/rooms/Room13.h"
#include "tessark/rooms/room13/BalconyCloseup.h"
#include "tessark/rooms/room13/SparklingCloseup.h"

namespace tessark::room13 {

/// The door to the balcony.
class CloseupRoom13_6 : public SparklingCloseup {
public:
    CloseupRoom13_6() : SparklingCloseup("CloseupRoom13_6") { onPress(doorBtn, &CloseupRoom13_6::placeKey); }

    BalconyCloseup& balconyCloseup = addInner<BalconyCloseup>();

private:
    void placeKey() {
        // Without the key only the lock sounds and the handler stays in place, so the press can be
        // repeated later.
        if (!useItem("Room13Key")) return sound("LockSound");
        sound("PlaceMetalPart");
        show(key);
        after(0.5, &CloseupRoom13_6::openDoor);
    }

    void openDoor() {
        sound("DoorSciFi", 0.6);
        hide(doorClosed, key, scene().doorRight);
        show(child("doorOpen"), scene().child("doorRightOpen"));
        nextPress(doorBtn, [this] { openInner(balconyCloseup); });
    }

    Clip& doorBtn = child("doorBtn");
    Clip& doorClosed = child("doorClosed");
    Clip& key = child("key");
};

}  // namespace tessark::room13
