#pragma once

#include "stage/Clip.h"

namespace tessark {

/// Gives off puffs at its origin, which rise, swell and fade.
class Smoke : public stage::Node {
public:
    /// What sets one kind of smoke apart. Speeds are per tick.
    struct Kind {
        const char* puff;  ///< the asset
        int interval;      ///< more milliseconds than this lie between two puffs
        bool drifts;       ///< whether a puff starts off to the left
        double rise;       ///< that of the fastest puff; the slowest rises one unit less
        double fade;
        double spin = 0;  ///< degrees; a puff that spins starts at any angle
    };

    bool paused = false;

    /// Holds the puffs as they are, and adds none.
    void pause(bool flag) { paused = flag; }

protected:
    explicit Smoke(const Kind& kind);

private:
    struct Puff {
        stage::Node* picture;
        stage::Point velocity;
    };

    void tick();
    void addPuff();
    void age(Puff& puff) const;

    const Kind kind_;
    std::vector<Puff> puffs_;
    int lastSmoke = 0;
};

}  // namespace tessark
