#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Turn.h"

namespace tessark::room13 {

/// The fountain. Four disks, turned into their windows with one tool, free the cover; behind it a magnet goes round
/// with the fish.
class CloseupRoom13_1 : public Closeup {
public:
    CloseupRoom13_1();

private:
    void placeTool(int disk);
    void turnDisk(double step);
    void diskSet();
    void putToolAway();
    void removeCover();
    void turnFish();
    void brake();
    void slowDown();
    void unscrew();
    void freeMagnet();

    const std::vector<Clip*> buttons = numbered("b", 4);
    const std::vector<Clip*> disks = numbered("s", 4);
    Clip& tool = child("tool");
    Clip& cover = child("cover");
    Clip& fish = child("fish");
    Clip& rotator = child("rotator");
    Clip& screw = child("rotator.screw");
    Clip& magnet = child("rotator.magnet");
    Turn winding{*this, tool, Smoothed{}};

    int counter = 0;  ///< of the disks that are set
    int currentDisk = 0;
    double rotSpeed = 0.5;  ///< degrees a tick
};

}  // namespace tessark::room13
