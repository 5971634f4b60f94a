#pragma once

#include "tessark/rooms/Level.h"
#include "tessark/rooms/room3/ColourLights.h"

namespace tessark {

/// Porter Room. The phone gives up a fuse, the fuse wakes the wheel machine, and the machine's coloured lights show
/// three figures. Drawn on the line lock, they free the key to the door.
class Room3 : public Level {
public:
    static inline Room3* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room3();

    void goBack() override;

    /// Bathes the scene, the closeups and the other two panels in one colour, or in none.
    void shine(room3::Colour colour);

    // What the closeups and panels change in the scene.
    Clip& door_open = child("door_open");
    Clip& phone_closed = child("phone_closed");
    Clip& phone_open = child("phone_open");
    Clip& phone_fuse = child("phone_fuse");
    Clip& phone_fuse2 = child("phone_fuse2");
    Clip& fusebox_open = child("fusebox_open");
    Clip& fusebox_fuses = child("fusebox_fuses");
    Clip& fusebox_fuses_on = child("fusebox_fuses_on");
    Clip& plasma_on = child("plasma_on");
    Clip& plasma_light = child("plasma_light");
    Clip& post1_open = child("post1_open");
    Clip& post2_open = child("post2_open");
    Clip& post3_open = child("post3_open");
    Clip& safe_unlocked = child("safe_unlocked");
    Clip& key = child("safe_unlocked.key");
    Clip& envelope = child("envelope");
    Clip& envelope_aside = child("envelope_aside");
    Clip& coin1 = child("coin1");
    Clip& coin2 = child("coin2");

private:
    bool closeInnerView() override;
    void stopEffects();
    void playEffects();

    Clip& lamp_light = child("lamp_light");
    const std::vector<Clip*> flies = numbered("flies.f", 12);
};

namespace room3 {

inline Room3& scene() {
    return *Room3::_instance;
}

}  // namespace room3
}  // namespace tessark
