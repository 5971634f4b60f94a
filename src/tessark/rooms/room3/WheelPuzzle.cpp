/*
 * Turns the two wheels and lights the room when their positions make a colour. A press either
 * turns a wheel or, without power, jolts it; both paths end in cameToRest, which lets the next
 * press in. A turn also updates the wheel's copies in the closeup and the room, then compares
 * positions.
 */
#include "tessark/rooms/room3/WheelPuzzle.h"

#include "tessark/rooms/Room3.h"

namespace tessark::room3 {
namespace {

// One press of the first wheel and three of the second give 1 and 3, which is blue. Both start at
// 0, the green pair, but nothing is compared before a turn, so green takes, for instance, five
// presses of one wheel.
Colour colourAt(int wheelPos1, int wheelPos2) {
    if (wheelPos1 == 1 && wheelPos2 == 3) return Colour::blue;
    if (wheelPos1 == 4 && wheelPos2 == 4) return Colour::red;
    if (wheelPos1 == 0 && wheelPos2 == 0) return Colour::green;
    return Colour::none;
}

}  // namespace

WheelPuzzle::WheelPuzzle(View& postBoxes)
    : View("Room3WheelPuzzle"),
      wheel1{child("b1"), child("wheel1"), postBoxes.child("wheel1"), scene().child("wheel1"), 72},
      wheel2{child("b2"), child("wheel2"), postBoxes.child("wheel2"), scene().child("wheel2"), -72},
      shutters{&child("shutter"), &postBoxes.child("shutter"), &scene().child("shutter")} {
    for (Wheel* wheel : {&wheel1, &wheel2}) onPress(wheel->btn, &WheelPuzzle::wheelPressed, wheel);
}

void WheelPuzzle::initWheelPuzzle() {
    powered = true;
    show(plasma_light);
}

void WheelPuzzle::wheelPressed(Wheel* wheel) {
    // One flag serves both wheels. The next angle is worked out from the disc's present one, so a
    // press in mid-turn would leave it off its step.
    if (moving) return;
    moving = true;
    if (powered) {
        rotateWheel(*wheel);
    } else {
        denyRotation(wheel->disc);
    }
}

void WheelPuzzle::denyRotation(Clip& disc) {
    sound("ButtonNoWork");
    tween(disc, 0.1).rotation(disc.rotation() + 5).then([this, &disc] {
        tween(disc, 0.1).rotation(disc.rotation() - 5).then(&WheelPuzzle::cameToRest);
    });
}

void WheelPuzzle::rotateWheel(Wheel& wheel) {
    sound("ScrewSwitches");
    for (Node* shutter : shutters) tween(*shutter, 0.2).alpha(0);
    const double angle = wheel.disc.rotation() + wheel.step;
    tween(wheel.disc, 0.5).rotation(angle).ease(Ease::backOut).then(&WheelPuzzle::cameToRest);
    wheel.inCloseup.setRotation(angle);
    wheel.inScene.setRotation(angle);
    // Five steps of 72 degrees make a full circle, so the position wraps with the disc.
    wheel.position = (wheel.position + 1) % 5;
    compareRotation();
}

void WheelPuzzle::compareRotation() {
    const Colour colour = colourAt(wheel1.position, wheel2.position);
    if (colour != Colour::none) sound("flashlight");
    for (const ColourLight& light : COLOUR_LIGHTS) tween(child(light.wash), 1).alpha(light.colour == colour ? 1 : 0);
    scene().shine(colour);
}

}  // namespace tessark::room3
