#pragma once

#include <array>

#include "tessark/Closeup.h"
#include "tessark/controls/Slide.h"

namespace tessark::room3 {

/// The fuse box. Its slider brings the power on if the missing fuse is fitted, and trips if it is not.
class CloseupRoom3_6 : public Closeup {
public:
    CloseupRoom3_6();

    bool electricityFixed = false;

private:
    static constexpr Rect TRACK{464, 116, 103, 0};
    static constexpr double CONTACT_X = 562;
    static constexpr std::array<double, 3> LIGHT_DELAYS{0, 0.2, 0.6};  ///< each fuse lights a little after the last

    void openFuseBox();
    void installFuse();

    void turnOnFuseBox() { onTick(&CloseupRoom3_6::checkSliderPosition); }
    void checkSliderPosition();
    void electricityOn();
    void initShutDown();
    void completeShutDown();
    void initPowerUp();
    stage::Tween& fadeLight(std::size_t index, double alpha);

    Clip& cover_btn = child("cover_btn");
    Clip& fusebox_closed = child("fusebox_closed");
    Clip& fusebox_open = child("fusebox_open");
    Clip& fuse_btn = child("fuse_btn");
    Clip& phone_fuse = child("phone_fuse");
    Clip& slider_off = child("slider_off");
    Clip& slider_on = child("slider_on");
    const std::vector<Clip*> fuseLights = numbered("fuse_light", static_cast<int>(LIGHT_DELAYS.size()));
    Slide slider{*this, child("slider_btn"), slider_off, TRACK};

    bool phoneFuseInstalled = false;
};

}  // namespace tessark::room3
