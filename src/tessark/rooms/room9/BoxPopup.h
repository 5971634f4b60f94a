#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Turn.h"

namespace tessark::room9 {

/// A dug-up box. Its two covers turn as one, and slide apart when their picture stands upright.
class BoxPopup : public Closeup {
protected:
    BoxPopup(std::string_view asset, std::string boxType, int diskNumber);

private:
    void coversReleased();
    void slideApart();
    void takeDisk();

    const std::string box;
    const std::string disk;
    Clip& c1 = child("c1");
    Clip& c2 = child("c2");
    Clip& cover_btn = child("cover_btn");
    Clip& special_object;
    Turn covers{*this, cover_btn, c1, Smoothed{}};
};

struct CloseupRoom9_6 : BoxPopup {
    CloseupRoom9_6() : BoxPopup("CloseupRoom9_6", "Room9Box3", 1) {}
};

struct CloseupRoom9_7 : BoxPopup {
    CloseupRoom9_7() : BoxPopup("CloseupRoom9_7", "Room9Box1", 2) {}
};

struct CloseupRoom9_8 : BoxPopup {
    CloseupRoom9_8() : BoxPopup("CloseupRoom9_8", "Room9Box2", 3) {}
};

}  // namespace tessark::room9
