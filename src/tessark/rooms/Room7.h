#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

class Dust;

/// Living Quarters. The dresser's key opens the desk, whose screwdriver moves the crank from bed to bed. The star under
/// the third bed moves the bookcase, the ring from the secret compartment works the safe behind it, and the safe holds
/// the crank for the door.
class Room7 : public Level {
public:
    static inline Room7* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room7();

    // What the closeups change in the scene.
    Clip& key = child("key");
    Clip& locker_open = child("locker_open");
    Clip& drawer_coin = child("locker_open.coin2");
    Clip& table_coin = child("coin1");  ///< on the tea table, through the study's arch
    Clip& secret_comp_open = child("secret_comp_open");
    Clip& door_closed = child("door_closed");
    const std::vector<Clip*> cranks = numbered("handle", 3);  ///< on the bed that holds it

private:
    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;

    Dust& dustEffect;
};

}  // namespace tessark
