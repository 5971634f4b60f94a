#pragma once

#include "tessark/rooms/Level.h"
#include "tessark/rooms/room5/Blinker.h"

namespace tessark {

/// The Control Room. Oil and a brush uncover the settings that power the machine, the machine drives the fans, the
/// cooled crane lowers the submarine, and then the hatch above it opens.
class Room5 : public Level {
public:
    static inline Room5* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room5();

    /// Both fans run.
    bool coolingFixed = false;

    void goBack() override;

    /// The machine's two lamps change from red to green.
    void showPower();

    /// Runs the fan of each lever that is on. With both, the alarm ends.
    void activateCoolingSystem();
    void stopEngine() const;

    // What the closeups change in the scene.
    Clip& lever1_off = child("lever1_off");
    Clip& lever2_off = child("lever2_off");
    Clip& box_closed = child("box_closed");
    Clip& box_open = child("box_open");
    Clip& clippers = child("clippers");
    Clip& flashlight = child("flashlight");
    Clip& coil1_off = child("coil1_off");
    Clip& coil2_off = child("coil2_off");
    Clip& box2_closed = child("box2_closed");
    Clip& box2_open = child("box2_open");
    Clip& oil = child("oil");
    Clip& rust1 = child("rust1");
    Clip& puzzle_door_closed = child("puzzle_door_closed");
    Clip& puzzle_door_open = child("puzzle_door_open");
    Clip& brush = child("brush");
    Clip& coin_cover = child("coin_cover");
    Clip& coin1 = child("coin1");
    Clip& coin3 = child("coin3");
    Clip& main_lever_off = child("main_lever_off");
    Clip& submarine_lever_on = child("submarine_lever_on");
    Clip& hatch_open = child("hatch_open");

private:
    bool closeInnerView() override;
    void deactivateRoom() override { stopEngine(); }
    void activateRoom() override { playEngine(); }
    void disposeRoom() override;

    void stopEffects();
    void playEffects();
    void spinLight();
    void turnFans();
    void playEngine() const;
    void endAlarm();

    Clip& lights_red1 = child("lights_red1");
    Clip& light_red2 = child("light_red2");
    Clip& light_red3 = child("light_red3");
    Clip& spinning_light = child("spinning_light");
    Clip& fan1 = child("fan1");
    Clip& fan2 = child("fan2");

    bool lightsOff = false;
    bool hasEngineSound = false;
    int rotationAmount1 = 0;  ///< degrees a tick
    int rotationAmount2 = 0;
    room5::Blinker alarm{
        *this, {&light_red3, &light_red2, &lights_red1}, [this] { return !coolingFixed && !lightsOff; }};
};

}  // namespace tessark
