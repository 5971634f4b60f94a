/*
 * Leads from the picture to the slider panel with one button: the first press moves the picture
 * aside here and in the scene, and later presses open the panel. A miniature shows the panel at
 * reduced scale and is redrawn through digitsPuzzleUpdate.
 */
#pragma once

#include "tessark/rooms/Room13.h"
#include "tessark/rooms/room13/DigitsPuzzle.h"
#include "tessark/rooms/room13/SparklingCloseup.h"

namespace tessark::room13 {

/// The picture on the wall, and the slider panel behind it.
class CloseupRoom13_4 : public SparklingCloseup {
public:
    CloseupRoom13_4() : SparklingCloseup("CloseupRoom13_4") {
        onPress(pictureBtn, &CloseupRoom13_4::removePicture);
        placeCoin(child("coin3Btn"), {707, 206}, {&child("coin3"), &scene().child("coin3")});
    }

    /// The fountain below the picture shows its carp as the fountain's closeup left it.
    void open() override {
        // The base class resumes the sparkles here, which its constructor leaves paused; without
        // this call they would stand still.
        SparklingCloseup::open();
        fish.setRotation(scene().fountainFish.rotation());
    }

    void digitsPuzzleUpdate() {
        const auto& sliders = digitsPuzzle.sliders;
        // The layers are listed one by one, so a further slider would have to be added here to
        // appear in the miniature.
        digitsBitmap.redraw(digitsPuzzle, {sliders[0], sliders[1], sliders[2], sliders[3], &digitsPuzzle.foreground});
    }

    DigitsPuzzle& digitsPuzzle = addInner<DigitsPuzzle>();

private:
    void removePicture() {
        sound("Whoosh");
        hide(child("picture"), scene().picture);
        show(child("pictureAside"), scene().pictureAside);
        nextPress(pictureBtn, &CloseupRoom13_4::showPanel);
    }

    void showPanel() {
        digitsPuzzle.raise();
        openInner(digitsPuzzle);
    }

    Clip& pictureBtn = child("pictureBtn");
    Clip& fish = child("fish");
    // The plan takes the address of pictureBtn, and members are initialised in order of
    // declaration, so this must stay below it.
    Miniature& digitsBitmap = make<Miniature>(*this, Miniature::Plan{.scale = {0.325, 0.325},
                                                                     .size = {160, 104},
                                                                     .position = {256.8, 369.2},
                                                                     .rotation = 5,
                                                                     .under = {&child("hider"), &pictureBtn},
                                                                     .from = DIGITS_WINDOW});
};

}  // namespace tessark::room13
