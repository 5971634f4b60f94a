#pragma once

#include <deque>

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"
#include "tessark/controls/Turn.h"

namespace tessark::room6 {

/// The dry plant under three lamps. A remote comes down from the roof with three coupled wheels, one for each lamp.
/// The first of light and water turns the plant green, and the second makes it bloom.
class CloseupRoom6_3 : public Closeup {
public:
    CloseupRoom6_3();

private:
    static constexpr int LAMPS = 3;

    void remoteReleased();
    void remoteLowered();
    void turnWheels(int pressed, double step);
    void snapWheels();

    void lightPuzzleComplete();
    void activatePlant();
    void nourish();
    void releaseCloud();

    Clip& remote = child("remote");
    Clip& plant_btn = child("plant_btn");
    Clip& plant_green = child("plant_green");
    Clip& plant_active = child("plant_active");
    const std::vector<Clip*> wheels = numbered("w", LAMPS);
    const std::vector<Clip*> lamps = numbered("l", LAMPS);
    const std::vector<Clip*> sprockets = numbered("s", LAMPS);

    Slide pull{*this, remote, {775, -450, 0, 450}};
    std::deque<Turn> turns;
};

}  // namespace tessark::room6
