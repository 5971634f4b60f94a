/*
 * Runs scene 5, which moves from a red alarm to running fans. Until coolingFixed is set, the
 * scene's tick turns the warning light, and afterwards it turns the fans. Opening a closeup stops
 * these effects and returning to the scene resumes them, while the engine sound follows the room's
 * activation instead.
 */
#include "tessark/rooms/Room5.h"

#include "tessark/FXSounds.h"
#include "tessark/rooms/room5/CloseupRoom5_1.h"
#include "tessark/rooms/room5/CloseupRoom5_2.h"
#include "tessark/rooms/room5/CloseupRoom5_3.h"
#include "tessark/rooms/room5/CloseupRoom5_4.h"
#include "tessark/rooms/room5/CloseupRoom5_5.h"

namespace tessark {

using namespace room5;

void Room5::registerClasses(stage::Registry& classes) {
    registerLevel<Room5, CloseupRoom5_1, CloseupRoom5_2, CloseupRoom5_3, CloseupRoom5_4, CloseupRoom5_5>(classes, 5);
}

Room5::Room5() : Level(5, 5, 5) {
    _instance = this;
    init();
    for (Clip* button : clickables) onPress(*button, &Room5::stopEffects);
    playEffects();
}

void Room5::goBack() {
    Level::goBack();
    closeup<CloseupRoom5_1>().hideFlashlight();
    // -1 means that no closeup is open, so closing a hint or panel does not restart the effects.
    if (currentCloseup == -1) playEffects();
}

bool Room5::closeInnerView() {
    // The panel is asked to close only if no hint was closed, so one press closes one thing.
    return closeup<CloseupRoom5_3>().closeHint() || closeup<CloseupRoom5_4>().closePanel();
}

void Room5::disposeRoom() {
    stopEngine();
    closeup<CloseupRoom5_5>().silenceCrane();
}

void Room5::stopEffects() {
    // The alarm's condition reads this flag, so setting it ends the blinking.
    lightsOff = true;
    offTick(&Room5::spinLight);
    // Before both fans run, a fan already started keeps its tick, since playEffects() would not
    // put it back.
    if (coolingFixed) offTick(&Room5::turnFans);
}

void Room5::playEffects() {
    lightsOff = false;
    alarm.start();
    onTick(coolingFixed ? &Room5::turnFans : &Room5::spinLight);
}

void Room5::spinLight() {
    spinning_light.rotateBy(3);
}

void Room5::turnFans() {
    // An amount of 0 leaves its fan still. At 8 degrees a tick, a full turn takes 45 ticks.
    fan1.rotateBy(rotationAmount1);
    fan2.rotateBy(rotationAmount2);
}

void Room5::showPower() {
    hide(child("red_gloss3"), light_red2, light_red3);
    show(child("light_green2"), child("light_green3"));
}

void Room5::activateCoolingSystem() {
    constexpr int FAN_SPEED = 8;
    // exchange() sets the flag and returns its old value, so the engine starts on the first call
    // alone. The flag must be set first, as playEngine() is silent without it.
    if (!std::exchange(hasEngineSound, true)) playEngine();

    const ControlsCloseup& controls = closeup<CloseupRoom5_4>().controlsCloseup;
    // With just lever1 on, the amounts are 8 and 0: fan1 turns and fan2 waits.
    if (controls.lever1.on) rotationAmount1 = FAN_SPEED;
    if (controls.lever2.on) rotationAmount2 = FAN_SPEED;
    onTick(&Room5::turnFans);
    if (coolingFixed) endAlarm();
}

void Room5::endAlarm() {
    hide(lights_red1, spinning_light, child("red_gloss4"), child("hatch_red"));
    show(child("lights_green1"), child("main_red_light_off"), child("cooling_on"));
    closeup<CloseupRoom5_1>().red_light.hide();
    closeup<CloseupRoom5_3>().red_light_off.show();
    closeup<CloseupRoom5_3>().child("locker_red").hide();
    closeup<CloseupRoom5_5>().showCooling();
}

void Room5::playEngine() const {
    if (hasEngineSound) FXSounds::doPlay("MachineEngine", 0, 9999, 0.15);
}

void Room5::stopEngine() const {
    if (hasEngineSound) FXSounds::doStop("MachineEngine");
}

}  // namespace tessark
