#pragma once

#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room6 {

/// A painting of three layers that slide past each other. It is still until the plant has bloomed; then it sways, and
/// the player can drag it to look behind things.
class PicturePuzzle : public View {
public:
    PicturePuzzle();

    /// Brings it to life. Further calls change nothing.
    void activate();

private:
    void drag(Point way);
    void update();
    void updatePicture();

    Clip& painting_btn = child("painting_btn");
    Clip& grip_across = child("grip_across");
    Clip& grip_upright = child("grip_upright");
    Grab grab{*this, painting_btn};
    std::vector<Clip*> layers;

    Point scroll;
    Point targetScroll;
    Point danceScroll;
    double angle = 0;
    bool dance = true;
};

}  // namespace tessark::room6
