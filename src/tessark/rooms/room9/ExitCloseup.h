/*
 * Leads from the door to its lock and through two presses on the keyhole, the first putting the
 * key in and the second turning it. Once the key has turned, openDoor changes the pictures and the
 * door button ends the room.
 */
#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

/// The door in the cliff, and its lock from near by.
class ExitCloseup : public View {
public:
    ExitCloseup() : View("Room9ExitCloseup") {
        onPress(door_btn, [this] { openInner(lock_closeup); });
        onPress(keyhole_btn, &ExitCloseup::insertKey);
    }

    Clip& lock_closeup = child("lock_closeup");

private:
    void insertKey() {
        // Without the key the press does nothing, and the keyhole keeps this handler.
        if (!useItem("Room9Key")) return;
        sound("PlaceMetalPart");
        show(key);
        nextPress(keyhole_btn, &ExitCloseup::turnKey);
    }

    void turnKey() {
        sound("Unlock");
        tween(key, 0.2).rotation(270).then(&ExitCloseup::openDoor);
    }

    void openDoor() {
        Room9& room = *Room9::_instance;
        // The door is drawn in this view, in the closeup at index 3 and in the scene, so all three
        // change at once.
        hide(lock_closeup, child("door_closed"), room.closeups[3]->child("door_closed"), room.door_closed);
        show(child("door_open"), room.closeups[3]->child("door_open"), room.child("door_open"));
        nextPress(door_btn, [] { Room9::_instance->roomReady(false); });
    }

    Clip& door_btn = child("door_btn");
    Clip& key = child("lock_closeup.key");
    Clip& keyhole_btn = child("lock_closeup.keyhole_btn");
};

}  // namespace tessark::room9
