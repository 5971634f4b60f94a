#pragma once

#include <array>

#include "stage/Clip.h"
#include "stage/Stage.h"
#include "tessark/controls/Snap.h"

namespace tessark::room10 {

/// The parts with which the scene and the closeup follow the pressure container's panel.
struct ContainerPicture {
    stage::Clip& view;
    stage::Clip& pressure_valve1 = view.child("pressure_valve1");
    stage::Clip& pressure_valve2_off = view.child("pressure_valve2_off");
    stage::Clip& pipe_installed = view.child("pipe_installed");
    stage::Clip& item_placed = view.child("item_placed");
    stage::Clip& ball_broken = view.child("ball_broken");
    stage::Clip& item_free = view.child("item_free");
    std::array<stage::Clip*, 2> sideSteam{&view.child("steam2_left"), &view.child("steam2_right")};
};

/// Each jet starts on a frame of its own, so that no two puff in step.
inline void playSteam(stage::Clip& steam) {
    steam.gotoAndPlay(2 + roundHalfUp(8 * stage::random()));
}

inline void startSteam(stage::Clip& steam, double alpha) {
    steam.setAlpha(alpha);
    playSteam(steam);
}

inline void stopSteam(stage::Clip& steam) {
    steam.setAlpha(0);
    steam.stop();
}

}  // namespace tessark::room10
