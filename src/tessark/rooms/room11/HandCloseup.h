/*
 * Opens the gauntlet at a press on the key and lays the key out to be taken, changing the closeup,
 * its host and the room together.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/controls/View.h"
#include "tessark/rooms/Room11.h"

namespace tessark::room11 {

/// The diving suit's gauntlet, clenched round the ignition key.
class HandCloseup : public View {
public:
    explicit HandCloseup(Clip& host) : View("Room11HandCloseup"), main(host) {
        onPress(key_btn, &HandCloseup::openGrip);
    }

private:
    void openGrip() {
        Room11& room = *Room11::_instance;
        Animation::fadeOut(child("key_grip"), "MetalSlide");
        // The host and the room have their own clips of the hand, which must change too or they
        // would still show it clenched.
        hide(main.child("key_grip"), room.child("key_grip"));
        show(child("open_fingers"), main.child("open_fingers"), room.child("open_fingers"));
        placeItem(key_btn, "Room11Key", {673, 334}, {&child("key"), &main.child("key"), &room.child("key")});
    }

    Clip& main;
    Clip& key_btn = child("key_btn");
};

}  // namespace tessark::room11
