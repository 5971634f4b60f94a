#pragma once

#include <string_view>

#include "stage/Node.h"

namespace tessark {

/// Drops that fall aslant through an area and come in again at its top.
class Rain : public stage::Node {
public:
    Rain() { setMouseEnabled(false); }

    /// `fallSpeed` is the most that a drop falls in a tick. The wind blows towards `dir`: "left" or "right".
    void init(int drops, int fallSpeed, int windSpeed, int hArea, int vArea, std::string_view dir);

    void pause() { paused = true; }
    void unpause() { paused = false; }

private:
    void tick();

    std::vector<Node*> dropsVector;
    stage::Rect entry_;  ///< as wide as the stretch where drops come in, and as high as they fall
    double fall_ = 0;
    double wind_ = 0;
    bool paused = false;
};

}  // namespace tessark
