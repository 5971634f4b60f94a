#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

class Flyer;
class SmokeEffect;

/// The Yard. The window holds the key to the cage, the cage a broom, and the mud a handle for the pipe. The pipe drains
/// the water container, which gives up the bowcutters for the fence.
class Room1 : public Level {
public:
    static inline Room1* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room1();

    // What the closeups change in the scene.
    Clip& cage_open = child("cage_open");
    Clip& closed = child("closed");
    Clip& pipe1 = child("pipe1");
    Clip& pipe2 = child("pipe2");
    Clip& grass1 = child("grass1");
    Clip& grass2 = child("grass2");
    Clip& fence = child("fence");

private:
    bool closeInnerView() override;
    void stopMainEffects() override { pauseEffects(true); }
    void startMainEffects() override { pauseEffects(false); }
    void pauseEffects(bool paused);

    const std::vector<Flyer*> leaves;
    SmokeEffect& smoke;
};

}  // namespace tessark
