#pragma once

#include "stage/Picture.h"
#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room14 {

class CloseupRoom14_4;

/// The stand in which two levers move the magnifier over the photo. There is nothing to solve, only something to find.
class MagnifierPuzzle : public View {
public:
    explicit MagnifierPuzzle(CloseupRoom14_4& host);

private:
    void layItem();
    void layPhoto();
    void followAcross();
    void followDown();
    void drawGlass();
    void mirrorGlass();

    CloseupRoom14_4& main;
    Clip& magnifier_btn = child("magnifier_btn");
    Clip& magnifier = child("magnifier");
    Clip& l1 = child("l1");
    Clip& l2 = child("l2");
    Clip& uprightStick = child("l1.holder");
    Clip& levelStick = child("l2.holder");
    stage::Bitmap& board = add<stage::Bitmap>();
    stage::Bitmap& glass = add<stage::Bitmap>();
    Slide across{*this, l1, {430, 12, 410, 0}};
    Slide down{*this, l2, {230, 60, 0, 350}};
    std::optional<stage::Picture> hugePhoto;
};

}  // namespace tessark::room14
