/*
 * Steps four rings through their symbols and opens the door when all four are right.
 */
#include "tessark/rooms/room2/CloseupRoom2_2.h"

#include <algorithm>

#include "tessark/rooms/Room2.h"

namespace tessark::room2 {
namespace {

constexpr double STEP = 18;
// Seven symbols span six steps, or 108 degrees. The first ring goes from 36 by 252 to 288, which
// is -72, its first symbol.
constexpr double LONG_WAY_ROUND = 360 - 6 * STEP;

}  // namespace

CloseupRoom2_2::CloseupRoom2_2() : Closeup("CloseupRoom2_2") {
    for (Ring& ring : rings) onPress(ring.btn, &CloseupRoom2_2::rotateRing, &ring);
}

void CloseupRoom2_2::rotateRing(Ring* ring) {
    sound("flashlight");
    ring->btn.setMouseEnabled(false);

    const double angle = ring->disc.rotation();
    const double increment = angle == ring->jumpAngle ? LONG_WAY_ROUND : STEP;
    tween(ring->disc, 0.35).rotation(angle + increment).ease(Ease::backOut).then([ring] {
        ring->btn.setMouseEnabled(true);
    });

    // The angle is from before the turn, hence the match with the position one step short. The
    // door's 0.6 second delay outlasts the turn.
    ring->right = angle == ring->targetAngle;
    checkComplete();
}

void CloseupRoom2_2::checkComplete() {
    if (!std::ranges::all_of(rings, &Ring::right)) return;
    sound("LeverPulled");
    after(0.6, [] { Room2::_instance->openDoor(); });
}

}  // namespace tessark::room2
