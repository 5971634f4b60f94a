#pragma once

#include "stage/TextField.h"
#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"
#include "tessark/rooms/room11/Course.h"

namespace tessark::room11 {

class CloseupRoom11_4;

/// The wheel with the ignition in its hub, and the voyage: the dive, four checkpoints, and the tower.
/// It goes on whether or not anybody is at the wheel.
class SubmarineGame : public View {
public:
    explicit SubmarineGame(const stage::Layout& layout) : View(layout) {}

    void init(CloseupRoom11_4& cockpit);

private:
    void insertKey();
    void turnKey();
    void startEngine();
    void dive();
    void nextCheckpoint();
    void update();
    void showCourse();
    void finish();
    void surface();

    CloseupRoom11_4* main = nullptr;
    stage::TextField* coordinateTb = nullptr;
    Clip* arrow = nullptr;
    Clip* bar = nullptr;
    Clip& wheel = child("wheel");
    Clip& key = child("wheel.key");
    Clip& keyBtn = child("keyBtn");
    Turn helm{*this, wheel, Smoothed{.factor = 0.6}};

    Course course;
    bool canTurnKey = true;
    bool gameOn = false;  ///< from the end of the dive to the last checkpoint
    int currentCheckpoint = 0;
    int blinkCnt = 0;
    double currentRot = 0;  ///< the angle that the wheel eases towards
};

}  // namespace tessark::room11
