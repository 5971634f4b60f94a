#pragma once

#include "Syntax.h"
#include "stage/Layout.h"

namespace bake {

using Tracks = std::vector<stage::KeyTrack>;

/// Reads `data-keys`. Throws std::invalid_argument.
Tracks parseKeys(std::string_view text);

/// The numbers that key frames can move.
struct Placement {
    stage::Pose pose;
    double alpha = 1;

    double& operator[](stage::Property property);
    Placement at(int frame, const Tracks& tracks) const;
};

/// 0 if there are no keys.
int lastKeyFrame(const Tracks& tracks);

/// The most that something is magnified at any of its keys.
double largestScale(const stage::Pose& pose, const Tracks& tracks);

/// The same movement, seen from outside a group whose transform is `outer`.
Tracks seenThrough(const Matrix& outer, const stage::Pose& pose, Tracks tracks);

}  // namespace bake
