#pragma once

#include "stage/Node.h"

namespace tessark {
class Main;
}

/// The first thing on the stage: takes the whole screen, shows a backdrop while the game is built, and fades the
/// game in over it.
class VelloranPreloader : public stage::Node {
public:
    VelloranPreloader();

private:
    void takeScreen();
    void load();
    void fadeIn();
    void dropBackground();

    stage::Node* bg;
    tessark::Main* content = nullptr;
};
