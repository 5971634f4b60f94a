#pragma once

#include "tessark/rooms/room15/TelescopePuzzle.h"

namespace tessark::room15 {

class CloseupRoom15_1;

/// The counterweight crane. Two weights only rock it; the third lifts the platform with the telescope and the iron.
class CraneCloseup : public View {
public:
    explicit CraneCloseup(CloseupRoom15_1& host);

    TelescopePuzzle& telescopePzl = addInner<TelescopePuzzle>();

private:
    void onWeightsTap();
    void startSwing();
    void bringUp();
    void lyftTelescpe();
    void onPlatformLyftComplete();
    void onTelescopeTap() { openInner(telescopePzl); }

    CloseupRoom15_1& main;
    Clip& weights = child("crane.weights");
    Clip& weights_btn = child("crane.weights_btn");
    Clip& telescope = child("crane.telescope");
    Clip& rope1 = child("crane.rope1");
    Clip& rope2 = child("crane.rope2");
    Clip& rope3 = child("crane.rope3");
    Clip& sharp_metal = child("crane.sharp_metal");
    int counter = 0;
};

}  // namespace tessark::room15
