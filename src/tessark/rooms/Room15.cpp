/*
 * Runs scene 15, whose main event is the hauling in of the airship. animateAirship() starts it
 * after a short delay, airshipAnimation() moves the airship, rope and cogs together while the
 * shaft shakes, and stopAnimating() ends sound and shaking.
 */
#include "tessark/rooms/Room15.h"

#include "tessark/FXSounds.h"
#include "tessark/Utils.h"
#include "tessark/rooms/room15/CloseupRoom15_1.h"
#include "tessark/rooms/room15/CloseupRoom15_2.h"
#include "tessark/rooms/room15/CloseupRoom15_3.h"
#include "tessark/rooms/room15/CloseupRoom15_4.h"
#include "tessark/rooms/room15/CloseupRoom15_5.h"
#include "tessark/rooms/room15/CloseupRoom15_6.h"

namespace tessark {

using namespace room15;

void Room15::registerClasses(stage::Registry& classes) {
    registerLevel<Room15, CloseupRoom15_1, CloseupRoom15_2, CloseupRoom15_3, CloseupRoom15_4, CloseupRoom15_5,
                  CloseupRoom15_6>(classes, 15);
}

Room15::Room15() : Level(15, 6, 6) {
    _instance = this;
    init();
    // The small, distant pose from which airshipAnimation() starts: scale grows from 0.45 to 1 on
    // the way to {756, 281}.
    airship.setScale(0.45);
    airship.moveTo({825, 303});
    rope.rotateBy(-20);
    rope.moveTo({685, 410});
}

bool Room15::closeInnerView() {
    auto& tower = closeup<CloseupRoom15_1>();
    // Panels come before their holders, such as telescopePzl before craneCloseup. The compass is
    // asked last.
    return hideFirstShown({&tower.craneCloseup.telescopePzl, &tower.craneCloseup, &tower.lightsControl.lightsPuzzle,
                           &tower.lightsControl, &closeup<CloseupRoom15_2>().spinUnlock}) ||
           closeup<CloseupRoom15_4>().closeCompass();
}

void Room15::stopMainEffects() {
    for (Clip* swarm : flies) Utils::stopAndHideAllChildren(*swarm);
}

void Room15::startMainEffects() {
    for (Clip* swarm : flies) Utils::startAndHShowAllChildren(*swarm);
}

void Room15::disposeRoom() {
    // Ends the sound if the room is left in the middle of the haul.
    FXSounds::doStop("Train");
}

void Room15::airshipAnimation() {
    constexpr double SECONDS = 7.5;
    FXSounds::doPlay("Train", 0, 10);
    // The tweens share one duration, so this one's end stands for them all.
    tween(airship, SECONDS).position({756, 281}).scale(1).then(&Room15::stopAnimating);
    tween(rope, SECONDS).position({650, 406}).rotation(6).scale(1);
    for (Clip* cog : cogs) tween(*cog, SECONDS).rotation(720);
    shakeSchaft({-20, -3});
}

void Room15::shakeSchaft(Point way) {
    if (animationComplete) return;
    // Each leg reverses the last: {-20, -3}, then {20, 3}, which brings the shaft back. The flag
    // is read between legs, so a leg under way still finishes.
    tween(schaft, 0.5).position(schaft.position() + way).then(&Room15::shakeSchaft, way * -1);
}

void Room15::stopAnimating() {
    FXSounds::doStop("Train");
    child("closeup_btn_4").show();
    animationComplete = true;
}

}  // namespace tessark
