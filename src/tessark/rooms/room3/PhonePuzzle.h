#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room3 {

class CloseupRoom3_2;

/// The phone's case. A hook holds its sliding cover, the cover hides the fuse, and the fuse lies over a coin.
class PhonePuzzle : public View {
public:
    explicit PhonePuzzle(CloseupRoom3_2& phone);

private:
    static constexpr double TIPPING_ANGLE = -35;
    static constexpr double rotScale = 0.1;
    static constexpr double acceleration = 0.1;
    static constexpr Rect COVER_TRACK{355, 228, 680, 0};

    void startRotate();
    bool refuseStep(double step);
    void stopRotate1();
    void swingForward();
    void freeCover();
    void swingBack();

    void checkCoverPosition();
    void slideCoverTo(double x);
    void collectFuse();
    void collectCoin3();

    CloseupRoom3_2& host;
    Clip& hook = child("hook");
    Clip& hook_clip = child("hook_clip");
    Clip& cover = child("cover");
    Clip& phone_fuse = child("phone_fuse");
    Clip& coin3 = child("coin3");
    Turn hookTurn{*this, hook, Following{.factor = rotScale}};
    Slide coverSlide{*this, cover, COVER_TRACK};

    double swingAmount = 0;  ///< the loose hook's speed, in degrees a tick
};

}  // namespace tessark::room3
