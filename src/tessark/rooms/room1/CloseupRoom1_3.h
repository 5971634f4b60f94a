#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"

namespace tessark::room1 {

/// The window with the key behind it. Two latches hold its two doors: slid right they free the left door, and slid
/// left the right one.
class CloseupRoom1_3 : public Closeup {
public:
    CloseupRoom1_3();

private:
    /// A latch is at an end of its track from these places on.
    struct Latch {
        Slide slide;
        double leftEnd, rightEnd;

        bool atLeft() const { return slide.part.x() <= leftEnd; }
        bool atRight() const { return slide.part.x() >= rightEnd; }
    };

    struct Door {
        Clip &btn, &closed, &open;
    };

    void latchReleased(const Latch* latch);
    void openLeftDoor();
    void openRightDoor();
    void openDoor(const Door& door);

    Latch upper{{*this, child("slider_up"), {450, 20, 140, 0}}, 462, 576};
    Latch lower{{*this, child("slider_down"), {472, 550, 123, 0}}, 484, 582};
    Door door1{child("door1_btn"), child("door1_closed"), child("door1_open")};
    Door door2{child("door2_btn"), child("door2_closed"), child("door2_open")};
    Clip& key = child("key");
};

}  // namespace tessark::room1
