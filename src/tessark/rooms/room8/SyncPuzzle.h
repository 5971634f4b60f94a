#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room8 {

class ContainerCloseup;

/// A lever sets two wheels turning opposite ways, half a turn out of step. One button holds the first wheel back, and
/// the other stops both. Stopped with both marks at the top, they uncover the socket for the star key.
class SyncPuzzle : public View {
public:
    explicit SyncPuzzle(ContainerCloseup& host);

    /// Puts the lever and the wheels back, unless they are solved. The wheels keep their speeds.
    void resetSyncPuzzle();

private:
    static constexpr double LEVER_UP = 75, LEVER_DOWN = 270;

    void watchLever();
    void turnWheels();
    void speedUp();
    void holdWheel1();
    void stopWheels();
    void runOnAtRelease();
    void runOn();
    void switchOff();
    void fitKey();
    void turnKey();

    ContainerCloseup& host;
    Clip& slider = child("slider");
    Clip& w1 = child("w1");
    Clip& w2 = child("w2");
    Clip& btn1 = child("btn1");
    Clip& btn2 = child("btn2");
    Clip& so_btn = child("so_btn");
    Clip& special_object = child("special_object");
    Slide lever{*this, slider, {840, LEVER_UP, 0, LEVER_DOWN - LEVER_UP}};

    double rotAmount1 = 0, rotAmount2 = 0;  ///< degrees a tick
    bool puzzleComplete = false;
};

}  // namespace tessark::room8
