#pragma once

#include "stage/Clip.h"

namespace tessark::room12 {

/// How far the steam has turned the cogs. The big ones are driven only through the belt.
struct CogAngles {
    static constexpr double speed = 4;
    static constexpr double midSpeed = speed * 0.5;
    static constexpr double bigSpeed = speed * 0.25;

    double smallRotation = 0;
    double midRotation = 0;
    double bigRotation = 0;

    void advance(bool belted) {
        smallRotation = stage::wrapDegrees(smallRotation + speed);
        midRotation = stage::wrapDegrees(midRotation + midSpeed);
        if (belted) bigRotation = stage::wrapDegrees(bigRotation + bigSpeed);
    }
};

/// The cogs of one view: the scene and the closeup each have a set.
struct CogTrain {
    stage::Clip& view;
    stage::Clip& smallCogLeft = view.child("smallCogLeft");
    stage::Clip& smallcogRight = view.child("smallcogRight");
    stage::Clip& middleCog = view.child("middleCog");
    stage::Clip& bigCog1 = view.child("bigCog1");
    stage::Clip& bigCog2 = view.child("bigCog2");
    stage::Clip& hider = view.child("hider");

    void turnTo(const CogAngles& angles) {
        smallCogLeft.setRotation(angles.smallRotation);
        smallcogRight.setRotation(-angles.smallRotation);
        middleCog.setRotation(angles.midRotation);
        bigCog1.setRotation(angles.bigRotation);
        hider.setRotation(angles.bigRotation);
        bigCog2.setRotation(-angles.bigRotation);
    }
};

}  // namespace tessark::room12
