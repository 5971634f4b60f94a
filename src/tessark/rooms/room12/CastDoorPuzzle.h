#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room12 {

class CastDoorPuzzle;
class CloseupRoom12_1;

/// A sprung pole that can be swung a little about the wheel, and shoots into the first socket that reaches it.
class PoleHolder : public View {
public:
    PoleHolder(const CastDoorPuzzle& panel, double angle);

    /// The pole's angle about the wheel.
    double totalRotation() const { return rotation() + pole.rotation(); }

    /// Shoots into a socket that lies `dist` degrees short of the pole.
    void lock(double dist);
    void unlock();

    bool locked = false;

private:
    void swingBy(double step);

    Clip& pole = child("pole");
    Clip& inpole = child("pole.inpole");
    Turn swing{*this, pole, Smoothed{.factor = 0.8}};
};

/// The furnace door's lock. Any pole that meets a socket jams the wheel, so all four must meet theirs at once: the
/// poles have to be set to the sockets' spacing, to within a few degrees.
class CastDoorPuzzle : public View {
public:
    explicit CastDoorPuzzle(CloseupRoom12_1& host);

    bool locked = false;

private:
    void checkForLock(double step);
    void lock();
    void unlock();
    void checkForComplete();

    CloseupRoom12_1& main;
    Clip& wheel = child("wheel");
    Clip& btn = child("btn");
    Clip& inbtn = child("btn.inbtn");
    std::vector<PoleHolder*> poleHolders;
    Turn turn{*this, wheel, Smoothed{.factor = 0.45, .limit = 6}};
};

}  // namespace tessark::room12
