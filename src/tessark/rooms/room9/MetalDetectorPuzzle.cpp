/*
 * Eases the sand after the dragged target and turns its distance from the goal into the pace of a
 * blinking light. update switches between steady red and pulsing green, while pulse and fadePulse
 * keep calling each other until stopPulses. Close enough to the goal, found ends the dragging, the
 * ticks and the pulses and tells the dig spot.
 */
#include "tessark/rooms/room9/MetalDetectorPuzzle.h"

#include "tessark/Animation.h"
#include "tessark/rooms/room9/DigSpots.h"

namespace tessark::room9 {

namespace {

constexpr Rect REACH{-370, -470, 560, 840};
constexpr Point SAND_HOME{-292, -567};
constexpr double easing = 10;
constexpr double maxGreenDistance = 340;
constexpr double minGreenDistance = 30;
constexpr double FOUND_DISTANCE = 45;

}  // namespace

MetalDetectorPuzzle::MetalDetectorPuzzle(DigSpot& host, Point goal, const std::vector<int>& rocks,
                                         const std::string& spot)
    : View("MetalDetectorPuzzle"), main(host), point1(goal) {
    for (const int rock : rocks) show(sand.child("rock" + std::to_string(rock)));
    show(sand.child("landmark" + spot), child("metal_detector.mark" + spot));
    pan.onMove([this](Point way) { targetPosition = REACH.clamp(targetPosition + way); }).arm();
    onTick(&MetalDetectorPuzzle::update);
}

void MetalDetectorPuzzle::update() {
    if (!visible()) return;
    eased = eased + (targetPosition - eased) * (1 / easing);
    // The sand moves 1.5 times as far as the eased drag: a goal of (-116, -250) is met at about
    // (117, 211).
    sand.moveTo(SAND_HOME + eased * 1.5);

    const double distance = (point1 - sand.position()).length();
    // The pause shrinks with distance, from 0.85 seconds at 340 to 0.45 at 185 and about 0.09 at
    // 45, where the search ends.
    blinkSpeed = 0.05 + 0.8 * (distance - minGreenDistance) / (maxGreenDistance - minGreenDistance);
    if (distance < maxGreenDistance && !isGreen) startBlinking();
    if (distance >= maxGreenDistance && isGreen) stopBlinking();
    if (distance < FOUND_DISTANCE) found();
}

void MetalDetectorPuzzle::startBlinking() {
    isGreen = true;
    // Clears the old tween and any waiting pulse first, so that two chains never blink the light
    // together.
    stopPulses();
    Animation::fadeOut(red_light);
    green_light.setAlpha(0);
    pulse();
}

void MetalDetectorPuzzle::stopBlinking() {
    isGreen = false;
    stopPulses();
    Animation::fadeIn(red_light);
    green_light.setAlpha(0);
}

void MetalDetectorPuzzle::stopPulses() {
    stage::killTweensOf(green_light);
    cancel(&MetalDetectorPuzzle::pulse);
}

void MetalDetectorPuzzle::pulse() {
    // The chain goes on while the view is hidden, but silently.
    if (visible()) sound("BeepSnd");
    tween(green_light, 0.1).alpha(1).then(&MetalDetectorPuzzle::fadePulse);
}

void MetalDetectorPuzzle::fadePulse() {
    tween(green_light, 0.1).alpha(0).ease(Ease::quadIn);
    after(blinkSpeed, &MetalDetectorPuzzle::pulse);
}

void MetalDetectorPuzzle::found() {
    sound("Whoosh");
    pan.finish();
    main.boxFound();
    offTick(&MetalDetectorPuzzle::update);
    // A pulse still waiting would fade the light that is now to stay green.
    stopPulses();
    tween(child("x_mark"), 5).alpha(1).ease(Ease::backOut);
    tween(green_light, 0.5).alpha(1).ease(Ease::backOut);
}

}  // namespace tessark::room9
