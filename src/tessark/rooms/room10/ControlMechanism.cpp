/*
 * Turns a held button into the turning of a wheel and, once the shaft is in, into the lift of the
 * door. While the button is held, run() adds to progress, and driveDoor() sets wheels, shaft,
 * ropes and the closeup's small copy from that one number, so they cannot drift apart. Letting go
 * without the shaft throws the progress away and bars the button and the fitting until the wheel
 * is upright again.
 */
#include "tessark/rooms/room10/ControlMechanism.h"

#include "tessark/FXSounds.h"
#include "tessark/rooms/room10/CloseupRoom10_3.h"

namespace tessark::room10 {

namespace {

constexpr double DOOR_UP = 1800;
constexpr double LONGEST_FREE_SPIN = 1'000'000;
constexpr double MAX_SPEED = 5;
constexpr double WHEEL_RADIUS = 60;
constexpr double SMALL_WHEEL_RADIUS = 10.2;

void couple(Node& wheel1, Node& wheel2, Node& schaft, double radius, double angle) {
    wheel1.setRotation(angle);
    wheel2.setRotation(angle);
    // The shaft is moved but not turned, so it rides on the rim like a coupling rod: at 90 degrees
    // with radius 60 it sits at (0, 60) from the centre of wheel1.
    schaft.moveTo(wheel1.position() + stage::Matrix::rotation(angle) * Point{radius, 0});
}

}  // namespace

ControlMechanism::ControlMechanism(CloseupRoom10_3& host) : View("ControlMechanism"), main(host) {
    button.onlyIf([this] { return canRotate; })
        .onStart(&ControlMechanism::start)
        .whileHeld(&ControlMechanism::run)
        .onEnd(&ControlMechanism::halt)
        .arm();
    onClick(schaftBtn, &ControlMechanism::fitSchaft);
}

void ControlMechanism::fitSchaft() {
    if (!canRotate || !useItem("Room10Schaft")) return;
    sound("PlaceMetalPart");
    hasSchaft = true;
    schaftBtn.hide();
    show(schaft, main.door_mechanism.child("schaft"));
}

void ControlMechanism::start() {
    FXSounds::doStop("Train");  // still playing if the last release went unheard
    FXSounds::doPlay("Train", 0, 9999, 0.5);
    redSwitch.hide();
    speed = 0;
}

void ControlMechanism::run() {
    if (speed < MAX_SPEED) speed += 0.1;
    // The cap makes progress land on exactly 1800, whatever the last step was, which is what
    // driveDoor() tests for.
    progress = std::min(progress + speed, hasSchaft ? DOOR_UP : LONGEST_FREE_SPIN);
    wheel1.setRotation(progress);
    if (hasSchaft) driveDoor();
}

void ControlMechanism::driveDoor() {
    Clip& small = main.door_mechanism;
    couple(wheel1, wheel2, schaft, WHEEL_RADIUS, progress);
    couple(small.child("wheel1"), small.child("wheel2"), small.child("schaft"), SMALL_WHEEL_RADIUS, progress);
    for (Clip* rope : {&rope1, &rope1Low}) rope->setY(ropeStart1 + progress / 2);
    for (Clip* rope : {&rope2, &rope2Low}) rope->setY(ropeStart2 - progress / 2);
    main.updateDoor(progress);
    if (progress < DOOR_UP) return;

    button.release();
    button.disarm();
    main.doorIsOpen();
}

void ControlMechanism::halt() {
    FXSounds::doStop("Train");
    redSwitch.show();
    // With the shaft in, progress is kept, so the next hold goes on lifting from here.
    if (hasSchaft) return;

    // The wheel runs on at 0.005 seconds a degree: from 90 it has 270 to go and takes 1.35 s, from
    // -90 it has 90 and takes 0.45 s. Either end is upright, which agrees with progress 0.
    const double top = wheel1.rotation() >= 0 ? 360 : 0;
    progress = 0;
    canRotate = false;
    tween(wheel1, (top - wheel1.rotation()) * 0.005).rotation(top).then([this] { canRotate = true; });
}

}  // namespace tessark::room10
