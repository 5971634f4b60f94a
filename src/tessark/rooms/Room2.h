#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

class Flyer;
class Miniature;

/// Front Door. A note under the poster names an hour for each ring of the door's lock, and the clock, once it is broken
/// open and has its hands back, shows a symbol for each hour.
class Room2 : public Level {
public:
    static inline Room2* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room2();

    void goBack() override;

    /// The lock is solved: returns to the scene and clears the doorway.
    void openDoor();

    // What the closeups change in the scene.
    Clip& brick1 = child("brick1");
    Clip& brick2 = child("brick2");
    Clip& coin1 = child("coin1");
    Clip& coin2 = child("coin2");
    Clip& coin3 = child("coin3");
    Clip& rock = child("rock");
    Clip& arrow1 = child("arrow1");
    Clip& arrow2 = child("arrow2");

private:
    void roomComplete();
    void clockFaceUpdate();
    void stopMainEffects() override;
    void startMainEffects() override;

    Clip& door_closed = child("door_closed");
    Clip& exit_btn = child("exit_btn");
    const std::vector<Flyer*> papers;
    Miniature& smallClock;
    bool room2Complete = false;
};

}  // namespace tessark
