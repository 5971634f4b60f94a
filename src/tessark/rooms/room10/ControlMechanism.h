#pragma once

#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room10 {

class CloseupRoom10_3;

/// The winch. It runs while its button is held, but lifts the door only once the shaft couples its two wheels.
class ControlMechanism : public View {
public:
    explicit ControlMechanism(CloseupRoom10_3& host);

private:
    void fitSchaft();
    void start();
    void run();
    void driveDoor();
    void halt();

    CloseupRoom10_3& main;
    Clip& redSwitch = child("redSwitch");
    Clip& wheel1 = child("wheel1");
    Clip& wheel2 = child("wheel2");
    Clip& schaft = child("schaft");
    Clip& schaftBtn = child("schaftBtn");
    /// Each rope shows above the panel and below it, in two pieces that run together.
    Clip& rope1 = child("rope1_top.rope1");
    Clip& rope1Low = child("rope1_bottom.rope1_low");
    Clip& rope2 = child("rope2_top.rope2");
    Clip& rope2Low = child("rope2_bottom.rope2_low");
    Grab button{*this, child("start_btn")};

    const double ropeStart1 = rope1.y();
    const double ropeStart2 = rope2.y();
    double progress = 0;  ///< degrees turned
    double speed = 0;
    bool hasSchaft = false;
    bool canRotate = true;  ///< false while the free wheel runs on to its top
};

}  // namespace tessark::room10
