#pragma once

#include "stage/Clip.h"

namespace tessark {

/// One mote, which floats straight on and turns back a little outside the box.
class DustParticle : public stage::Clip {
public:
    DustParticle();

    void move();

private:
    /// Holds one coordinate near a side of the box that is `size` long.
    double bounce(double place, double size, double& speed);

    stage::Point velocity_;
    double valpha = 0;  ///< degrees a tick
};

/// Motes that float in a box and are seen only where a beam of light crosses it.
class Dust : public stage::Node {
public:
    static constexpr int w = 200;
    static constexpr int h = 300;
    static constexpr int particleCount = 150;

    Dust();

    bool paused = false;

    /// Holds the motes and hides them, or lets them go on.
    void pause(bool flag);

    /// `mean` and zero to three whole steps of `stdev` above it, most often one.
    static double randomNorm(double mean, double stdev);

private:
    void tick();

    Node& particleHolder = add<Node>();
    Node& particleMask = add<stage::Clip>("DustMask");
    std::vector<DustParticle*> particles;
};

}  // namespace tessark
