#pragma once

#include <algorithm>
#include <cmath>

namespace tessark::room11 {

/// How the submarine holds its course, tick by tick. An error of -1 or 1 is an end of the navigation scale.
struct Course {
    static constexpr double arrowMaxVelocity = 0.04;
    static constexpr double velocityDecay = 0.95;
    static constexpr double aSpeed = 0.03;
    static constexpr double aRadius = 0.001;
    static constexpr double CENTRE_ZONE = 0.08;

    double arrowTargetPosition = 0;  ///< the error
    double arrowPosition = 0;        ///< the error as shown, which lags behind
    double arrowVelocity = 0;
    double a = 0;  ///< the phase of the drift
    double checkpointProgress = 0;

    /// Each leg begins with a kick, to the right and to the left by turns.
    void startLeg(int checkpoint) {
        checkpointProgress = 0;
        arrowVelocity = checkpoint % 2 == 1 ? arrowMaxVelocity : -arrowMaxVelocity;
    }

    /// A wheel turned clockwise pushes the arrow to the left.
    void step(double wheelDegrees) {
        arrowVelocity =
            std::clamp(arrowVelocity - wheelDegrees / 45000, -arrowMaxVelocity, arrowMaxVelocity) * velocityDecay;
        a += aSpeed;
        if (a > 60) a -= 6.28;
        arrowTargetPosition = std::clamp(arrowTargetPosition + arrowVelocity + std::cos(a) * aRadius, -1.0, 1.0);
        arrowPosition += (arrowTargetPosition - arrowPosition) / 10;

        const double error = std::abs(arrowTargetPosition);
        checkpointProgress = std::clamp(checkpointProgress + (error < CENTRE_ZONE ? 0.002 : -error / 40), 0.0, 1.0);
    }
};

}  // namespace tessark::room11
