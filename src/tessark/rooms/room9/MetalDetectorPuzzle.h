#pragma once

#include "tessark/Animation.h"
#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room9 {

/// The sand is dragged along under the detector, which blinks the faster the nearer the box is.
class MetalDetectorPuzzle : public View {
public:
    MetalDetectorPuzzle(Point goal, const std::vector<std::string>& rocks) : View("MetalDetectorPuzzle"), point1(goal) {
        for (const auto& rock : rocks) sand.child(rock).show();
        pan.onMove(&MetalDetectorPuzzle::shiftSand).arm();
        onTick(&MetalDetectorPuzzle::update);
    }

    stage::Signal<> found;

private:
    static constexpr double easing = 10, maxGreenDistance = 340, minGreenDistance = 30, FOUND_DISTANCE = 45;

    void shiftSand(Point way) {
        targetPosition = {std::clamp(targetPosition.x + way.x, -370., 190.),
                          std::clamp(targetPosition.y + way.y, -470., 370.)};
    }

    void update() {
        if (!visible()) return;
        eased.x += (targetPosition.x - eased.x) / easing;
        eased.y += (targetPosition.y - eased.y) / easing;
        sand.moveTo({-292 + 1.5 * eased.x, -567 + 1.5 * eased.y});
        const double distance = std::hypot(sand.x() - point1.x, sand.y() - point1.y);
        blinkSpeed = 0.05 + 0.8 * (distance - minGreenDistance) / (maxGreenDistance - minGreenDistance);
        if (isGreen != (distance < maxGreenDistance)) switchLights();
        if (distance < FOUND_DISTANCE) markBox();
    }

    void switchLights() {
        isGreen = !isGreen;
        stopPulse();
        green_light.setAlpha(0);
        if (!isGreen) return Animation::fadeIn(red_light);
        Animation::fadeOut(red_light);
        pulse();
    }

    void pulse() {
        if (visible()) sound("BeepSnd");
        tween(green_light, 0.1).alpha(1).then([this] {
            tween(green_light, 0.1).alpha(0).ease(Ease::quadIn);
            after(blinkSpeed, &MetalDetectorPuzzle::pulse);
        });
    }

    void stopPulse() {
        stage::killTweensOf(green_light);
        cancel(&MetalDetectorPuzzle::pulse);
    }

    void markBox() {
        sound("Whoosh");
        pan.finish();
        found.send();
        offTick(&MetalDetectorPuzzle::update);
        stopPulse();
        tween(child("x_mark"), 5).alpha(1).ease(Ease::backOut);
        tween(green_light, 0.5).alpha(1).ease(Ease::backOut);
    }

    const Point point1;
    Point targetPosition{}, eased{};
    double blinkSpeed = 0;
    bool isGreen = false;
    Clip& sand = child("sand");
    Clip& green_light = child("metal_detector.green_light");
    Clip& red_light = child("metal_detector.red_light");
    Grab pan{*this, sand};
};

}  // namespace tessark::room9
