/*
 * Runs the beacon's light only while the closeup is open and its cover is on. Taking the cover off
 * changes the closeup and the beach together, then beacon_btn serves the battery.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/Closeup.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

/// The beacon. It goes dark when its cover comes off, and gives up its battery.
class CloseupRoom9_2 : public Closeup {
public:
    CloseupRoom9_2() : Closeup("CloseupRoom9_2") {
        beacon_light.stop();
        onPress(beacon_btn, &CloseupRoom9_2::removeCover);
    }

    void open() override {
        // removeCover hides the light, and that alone keeps a later visit from playing it again.
        if (beacon_light.visible()) beacon_light.play();
    }
    void close() override { beacon_light.stop(); }

private:
    void removeCover() {
        Room9& room = *Room9::_instance;
        Animation::fadeOut(child("beacon_cover"), "MetalSlide");
        // Hiding does not stand in for stopping: both lights are also stopped below.
        hide(beacon_light, room.beacon_light, room.beacon_cover);
        show(child("beacon_cover_open"), room.child("beacon_cover_open"));
        beacon_light.stop();
        room.light.stop();
        placeItem(beacon_btn, "Room9Battery", {596, 254}, {&child("battery"), &room.battery});
    }

    Clip& beacon_btn = child("beacon_btn");
    Clip& beacon_light = child("beacon_light");
};

}  // namespace tessark::room9
