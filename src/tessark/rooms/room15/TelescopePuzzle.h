#pragma once

#include "stage/Picture.h"
#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room15 {

/// The view through the telescope: grey until the tower lights are on, then a large picture to pan.
class TelescopePuzzle : public View {
public:
    TelescopePuzzle() : View("TelescopePuzzle") {}

    void enable();

private:
    void mouseMove(Point way) { scroll = limits.clamp(scroll - way); }
    void update();
    void updateView();

    Clip& band1 = child("band1");
    Clip& band2 = child("band2");
    Clip& dragArea = child("dragArea");
    stage::Bitmap& view = make<stage::Bitmap>();
    Grab pan{*this, dragArea};

    /// The square behind the lens, which the ring's corners cut round.
    const Rect lens = child("lens").matrix() * child("lens").bounds();

    Rect limits;              ///< of the offsets
    Point scroll{450, 1200};  ///< the offset that the pan aims at
    Point visualScroll = scroll;
};

}  // namespace tessark::room15
