/*
 * Maps the pointer's distance from the corner's home to a frame of the peeling animation, and runs
 * the frames back once the corner is let go.
 */
#include "tessark/rooms/room2/CloseupRoom2_5.h"

#include "stage/Stage.h"
#include "tessark/controls/Snap.h"

namespace tessark::room2 {
namespace {

constexpr int RESTING_FRAME = 8;
constexpr int LIFTED_FRAME = 10;
constexpr int LAST_SILENT_FRAME = 20;
constexpr double PULL_PER_FRAME = 19;

}  // namespace

CloseupRoom2_5::CloseupRoom2_5() : Closeup("CloseupRoom2_5") {
    animation.gotoAndStop(RESTING_FRAME);
    corner.onStart(&CloseupRoom2_5::posterDrag)
        .onMove(&CloseupRoom2_5::peel)
        .onEnd(&CloseupRoom2_5::stopPosterDrag)
        .movesOver(child("poster_drag_btn"))
        .endsOnLeave()
        .arm();
    // Losing the window's focus counts as letting go, so the poster does not stay held.
    corner.listen(stage::Stage::current().deactivated, &Grab::release);
}

void CloseupRoom2_5::posterDrag() {
    // A poster still falling shut would otherwise step back against the drag.
    offTick(&CloseupRoom2_5::playReverse);
    animation.gotoAndStop(LIFTED_FRAME);
}

void CloseupRoom2_5::peel() {
    if (animation.currentFrame() > LAST_SILENT_FRAME && !std::exchange(soundPlayed, true)) sound("Paper");
    const Point pull = stage::Stage::current().pointer() - target.position();
    // A pull of 380 units gives frame 20. The sound waits for a later frame and plays once per
    // drag.
    animation.gotoAndStop(roundHalfUp(std::hypot(pull.x, pull.y) / PULL_PER_FRAME));
}

void CloseupRoom2_5::stopPosterDrag() {
    soundPlayed = false;
    onTick(&CloseupRoom2_5::playReverse);
}

void CloseupRoom2_5::playReverse() {
    const int frame = animation.currentFrame();
    // A pull under about 140 units can leave a frame below the resting one, which then runs down
    // to 1.
    if (frame == RESTING_FRAME || frame == 1) return offTick(&CloseupRoom2_5::playReverse);
    animation.gotoAndStop(frame - 1);
}

}  // namespace tessark::room2
