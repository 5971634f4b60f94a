#pragma once

#include "stage/Clip.h"

namespace tessark {

/// Something on the wind. It waits unseen where the art put it, flies off on a straight course, spinning and
/// fluttering, and starts over. Its part `shape` has a frame for each look.
class Flyer : public stage::Clip {
public:
    /// What sets one kind of flyer apart.
    struct Kind {
        double slowest, fastest;           ///< units a tick
        double firstHeading, lastHeading;  ///< degrees clockwise from straight right
        int flightTicks;
        int looks;
    };

    /// One of no kind never flies: it stands in for a part that the art lacks.
    explicit Flyer(const stage::Layout& layout, const Kind& kind = {});

    bool paused = false;

    /// Holds it where it is, out of sight, or lets it go on.
    void pause(bool flag);

private:
    void tick();
    void returnToStart();
    void fly();
    void planFlight();
    bool inFlight() const { return counter > dead_time; }

    const Kind kind_;
    stage::Pose start_;
    std::vector<stage::Point> flutter_;  ///< the two scales at each tick of a cycle
    stage::Point step_;
    int dead_time = 0;
    int counter = 0;
};

/// Pauses and hides all of a scene's flyers, or lets them go on:
///
///     const std::vector<Flyer*> leaves = numbered<Flyer>("leaf", 7);
///     void stopMainEffects() override { pauseFlyers(leaves, true); }
void pauseFlyers(const std::vector<Flyer*>& flyers, bool flag);

}  // namespace tessark
