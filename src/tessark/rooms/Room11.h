#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

class Rain;

/// The Docks. The quay holds the submarine's missing parts, its key and its charts. Once its systems are up and its
/// course is set, it dives and is steered out to the tower.
class Room11 : public Level {
public:
    static inline Room11* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room11();

    void startTravel() { travellingState = Travel::underWay; }
    void endTravel();

    // What the closeups change in the scene.
    Clip& bracket = child("bracket");
    Clip& cover = child("cover");
    Clip& cover1_closed = child("cover1_closed");
    Clip& cover2_closed = child("cover2_closed");
    Clip& rope1 = child("rope1");
    Clip& rope2 = child("rope2");
    Clip& unlock_puzzle = child("unlock_puzzle");

private:
    enum class Travel { docked, underWay, surfaced };

    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;

    Travel travellingState = Travel::docked;
    Rain& rain;
};

}  // namespace tessark
