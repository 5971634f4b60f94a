/*
 * Plays the beacon's light while the closeup is open, until a press takes the cover off. That
 * press puts out the light here and on the beach, and beacon_btn then serves the battery.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

/// The beacon, which goes dark when its cover comes off the battery.
class CloseupRoom9_2 : public Closeup {
public:
    CloseupRoom9_2() : Closeup("CloseupRoom9_2") {
        beacon_light.stop();
        onPress(beacon_btn, &CloseupRoom9_2::removeCover);
    }

    void open() override {
        // Visibility doubles as the record that the cover is still on, so reopening after
        // removeCover does not start the light again.
        if (beacon_light.visible()) beacon_light.play();
    }
    void close() override { beacon_light.stop(); }

private:
    void removeCover() {
        Animation::fadeOut(child("beacon_cover"), "MetalSlide");
        hide(beacon_light, onBeach("beacon_cover"), onBeach("beacon_light"));
        beacon_light.stop();
        Room9::_instance->light.stop();
        placeItem(beacon_btn, "Room9Battery", {596, 254}, {&child("battery"), &onBeach("battery")});
    }

    Clip& beacon_btn = child("beacon_btn");
    Clip& beacon_light = child("beacon_light");
};

}  // namespace tessark::room9
