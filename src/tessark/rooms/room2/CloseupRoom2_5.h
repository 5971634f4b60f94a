#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Grab.h"

namespace tessark::room2 {

/// The poster. Its loose corner peels back as far as it is dragged, and falls shut again when it is let go.
class CloseupRoom2_5 : public Closeup {
public:
    CloseupRoom2_5();

private:
    void posterDrag();
    void peel();
    void stopPosterDrag();
    void playReverse();

    Clip& animation = child("animation");
    Clip& target = child("target");  ///< where the corner belongs, as a stage position
    Grab corner{*this, child("poster_drag_btn")};
    bool soundPlayed = false;
};

}  // namespace tessark::room2
