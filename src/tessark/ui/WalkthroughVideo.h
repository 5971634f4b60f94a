#pragma once

#include "stage/Node.h"

namespace tessark {

/// A video inside the app: a web view over all the screen but a strip at the right edge, where its close button sits.
/// The rest of the strip takes no presses, or they could bury that button under a menu.
class WalkthroughVideo : public stage::Node {
public:
    explicit WalkthroughVideo(const std::string& address);

    /// Ends the video, and this node with it.
    void close();

    stage::Node& closeBtn;

private:
    bool coversSelf(stage::Point) const override { return true; }
};

}  // namespace tessark
