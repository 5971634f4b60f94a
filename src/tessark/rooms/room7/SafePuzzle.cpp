/*
 * Turning the dial takes the ring's angle to the nearest notch, and PinOrder judges that notch
 * against a fixed sequence. A right notch draws its pin in, a wrong one sends the ring and the
 * pins home, and the last one reports to the host. The ring must first be fitted from the
 * inventory.
 */
#include "tessark/rooms/room7/SafePuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room7/LibraryCloseup.h"

namespace tessark::room7 {

namespace {

constexpr Notches POSITIONS{.spacing = 15};
constexpr double DAMP = 0.8;

}  // namespace

// Staying on a notch counts once. A pin already taken may be passed again: on the way from 4 to -1
// the dial crosses 3, 2 and 1, which lie before `next`, and 0, which is no pin. Meeting 5 there is
// wrong and sets the counter to 0.
PinOrder::Pick PinOrder::reach(int position) {
    if (position == std::exchange(previousPosition, position)) return Pick::nothing;
    const auto pin = std::ranges::find(correctCombo, position);
    const auto next = correctCombo.begin() + counter;
    if (pin == correctCombo.end() || pin < next) return Pick::nothing;
    counter = pin == next ? counter + 1 : 0;
    return pin == next ? Pick::taken : Pick::wrong;
}

SafePuzzle::SafePuzzle(LibraryCloseup& host) : View("Room7SafePuzzle"), main(host) {
    for (int position : PinOrder::correctCombo) {
        // The sign picks the side: -3 is "l3" and 4 is "r4". The home place is read here, before a
        // tween can move the pin.
        Clip& pin = child((position < 0 ? "l" : "r") + std::to_string(std::abs(position)));
        pins[position] = {&pin, pin.position()};
    }
    onPress(dial_btn, &SafePuzzle::installDial);
    dial.turnedBy([this](double step) {
            checkRingPosition();
            ring.rotateBy(step);
        })
        .endsOnLeave()
        .onEnd(&SafePuzzle::stopRotate)
        .arm();
}

void SafePuzzle::installDial() {
    if (!useItem("Room7Ring")) return;
    sound("KeyLocking");
    dial_btn.hide();
    ring.show();
    main.dialInstalled();
}

void SafePuzzle::checkRingPosition() {
    const int position = POSITIONS.nearest(ring.rotation());
    const PinOrder::Pick pick = order.reach(position);
    if (pick == PinOrder::Pick::taken) tweenTarget(position);
    if (pick == PinOrder::Pick::wrong) resetPuzzle();
}

void SafePuzzle::tweenTarget(int position) {
    sound("UICLICK");
    tween(*pins[position].clip, 2).position({606, 373});
    if (!order.complete()) return;
    returnRing();
    after(0.5, [this] { main.unlockComplete(); });
}

void SafePuzzle::resetPuzzle() {
    dial.finish();
    returnRing();
    for (const auto& [position, pin] : pins) tween(*pin.clip, 0.6).position(pin.home);
    // The dial is armed again after 0.6 seconds, when the pins' tweens home have run their time.
    after(0.6, [this] { dial.arm(); });
}

void SafePuzzle::returnRing() {
    sound("PlaceMetalPart");
    tween(ring, 0.3).rotation(0).ease(Ease::backOut);
}

void SafePuzzle::stopRotate() {
    double& accr = dial.carried();
    ring.rotateBy(accr);
    // The carried turn shrinks by a fifth per call, 5 to 4 to 3.2, and is cut to zero once its
    // size is 0.01 or less.
    accr = accr * accr > 0.0001 ? accr * DAMP : 0;
}

}  // namespace tessark::room7
