#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/Room10.h"

namespace tessark::room10 {

class CloseupRoom10_1;

/// The pressure container. With the inlet open, the outlet shut and the joint mended, it bursts the glass ball.
class PressurePuzzle : public View {
public:
    explicit PressurePuzzle(CloseupRoom10_1& host);

    bool centerSteamActive = false;
    bool sideSteamActive = false;

private:
    void installValve();
    void startPressure();
    void stopPressure();
    void closeValve2();
    void openValve2();

    /// Fits the pipe if it is selected, and says whether it was. The valves and the shut door try this first.
    bool installPipe();

    void openDoor();
    void closeDoor();
    void placeBall();
    void breakBall();

    void checkPressureStage();
    void resetArrow();
    void pressureStage2();
    void pressureStage3();
    void normalizePressure();

    /// Sends both needles to a mark of the dial, 0 to 360, never across its zero.
    stage::Tween& tweenArrow(double mark, double seconds);
    stage::Tween& turnNeedles(double rotation, double seconds);

    void blow(Clip& steam, double alpha, double seconds);
    void stopSideSteam();
    void stopAllSteam();
    void stopAllSteamAnimations();

    CloseupRoom10_1& main;
    Room10& room;
    Clip& arrow = child("arrow");
    Clip& valve1 = child("valve1");
    Clip& valve1_btn = child("valve1_btn");
    Clip& valve2 = child("valve2");
    Clip& valve2_btn = child("valve2_btn");
    Clip& valve_door = child("valve_door");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");
    Clip& door_btn = child("door_btn");
    Clip& item_placed = child("item_placed");
    Clip& item_free = child("item_free");
    Clip& ball_broken = child("ball_broken");
    Clip& steam_center1 = child("steam_center1");
    Clip& steam2_left = child("steam2_left");
    Clip& steam2_right = child("steam2_right");

    bool pressureOn = false;
    bool doorClosed = true;
    bool valve2Closed = false;
    bool pipeInstalled = false;
    bool itemBroken = false;
};

}  // namespace tessark::room10
