/*
 * Runs scene 3, with a lamp, a plasma light and flies that move while no closeup is open. Pressing
 * a hotspot stops them, and goBack() starts them again. The room also spreads one colour over the
 * scene, its closeups and two panels.
 */
#include "tessark/rooms/Room3.h"

#include "tessark/rooms/room3/CloseupRoom3_1.h"
#include "tessark/rooms/room3/CloseupRoom3_2.h"
#include "tessark/rooms/room3/CloseupRoom3_3.h"
#include "tessark/rooms/room3/CloseupRoom3_4.h"
#include "tessark/rooms/room3/CloseupRoom3_5.h"
#include "tessark/rooms/room3/CloseupRoom3_6.h"

namespace tessark {

using namespace room3;

void Room3::registerClasses(stage::Registry& classes) {
    registerLevel<Room3, CloseupRoom3_1, CloseupRoom3_2, CloseupRoom3_3, CloseupRoom3_4, CloseupRoom3_5,
                  CloseupRoom3_6>(classes, 3);
}

Room3::Room3() : Level(3, 6, 6) {
    _instance = this;
    for (Clip* hotspot : clickables) onPress(*hotspot, &Room3::stopEffects);
    init();
}

void Room3::goBack() {
    Level::goBack();
    // Going back may have closed just a panel. The index is then still 0 or more, and the effects
    // stay stopped.
    if (currentCloseup < 0) playEffects();
}

bool Room3::closeInnerView() {
    auto& postBoxes = closeup<CloseupRoom3_4>();
    return hideFirstShown({closeup<CloseupRoom3_2>().phonePzl, &postBoxes.lockPzl, &postBoxes.wheelPzl});
}

void Room3::shine(Colour colour) {
    showColour(*this, colour);
    for (Closeup* view : closeups) showColour(*view, colour);
    showColour(closeup<CloseupRoom3_4>().lockPzl, colour);
    // The phone panel is held by pointer and may be null, unlike lockPzl.
    if (PhonePuzzle* phone = closeup<CloseupRoom3_2>().phonePzl) showColour(*phone, colour);
}

void Room3::stopEffects() {
    lamp_light.stop();
    plasma_light.stop();
    for (Clip* fly : flies) fly->stop();
}

void Room3::playEffects() {
    // After the electricity is fixed, the lamp's light is no longer restarted, while the plasma
    // and flies still are.
    if (!closeup<CloseupRoom3_6>().electricityFixed) lamp_light.play();
    plasma_light.play();
    for (Clip* fly : flies) fly->play();
}

}  // namespace tessark
