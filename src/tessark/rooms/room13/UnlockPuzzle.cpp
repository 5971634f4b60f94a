/*
 * Drives four pins along a row of twelve piston pairs with a crank. Each turn passes through
 * updatePinPositions, which moves the chosen pin and those it pushes, to checkPinPosition, which
 * acts when a new slot is entered. The pistons there part, and checkComplete compares the pin with
 * the next entry of correctCombo. A wrong pin starts the run afresh, and the twelfth right one
 * reports to the closeup. The crank and the pin buttons work only after the tool is placed.
 */
#include "tessark/rooms/room13/UnlockPuzzle.h"

#include "tessark/GeneralDisabler.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/room13/CloseupRoom13_2.h"

namespace tessark::room13 {
namespace {

// The pin expected at each successive move: pin 0 for four moves, pin 1 for three, pin 2 for two
// and pin 3 for three.
constexpr int correctCombo[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3};

constexpr struct {
    double up, down;  ///< how far it parts the pistons
    double buttonTravel;
} PINS[] = {{96, 96, 75}, {64, 64, 75}, {32, 32, -75}, {0, 32, -75}};

constexpr Notches SLOTS{.spacing = 36.5, .first = 537};
// One slot spacing of 36.5 takes 182.5 degrees of the crank.
constexpr double TRAVEL_PER_DEGREE = 0.2;
constexpr double PIN_HOME = 520, UPPER_HOME = 60, LOWER_HOME = 665;

}  // namespace

UnlockPuzzle::UnlockPuzzle(CloseupRoom13_2& host) : View("Room13UnlockPuzzle"), main(host) {
    child<GeneralDisabler>("disabler").activate();
    onPress(toolBtn, &UnlockPuzzle::placeTool);
    crank.clockwiseOnly().onTurn(&UnlockPuzzle::updatePinPositions).sounds("UICLICK", "UICLICK");
}

void UnlockPuzzle::placeTool() {
    if (!useItem("Room13Tool2")) return sound("LockSound");
    sound("PlaceMetalPart");
    hide(toolBtn);
    show(rotator, centralHider);
    for (int pin = 0; pin < 4; ++pin) {
        show(*pins[pin], *buttons[pin]);
        onPress(*buttons[pin], &UnlockPuzzle::selectPin, pin);
        // Filled in pin order, since resetButtonPositions looks the home positions up by pin.
        startPositions.push_back(buttons[pin]->y());
    }
    crank.arm();
}

void UnlockPuzzle::selectPin(int pin) {
    sound("flashlight");
    if (currentPin == pin) return;
    currentPin = pin;
    resetButtonPositions();
    Clip& button = *buttons[pin];
    // resetButtonPositions has just started a tween home for this button as well; it must go
    // before the button is sent the other way.
    killTweensOf(button);
    tween(button, 0.2).y(button.y() + PINS[pin].buttonTravel);
}

void UnlockPuzzle::resetButtonPositions() {
    for (int pin = 0; pin < 4; ++pin) tween(*buttons[pin], 0.2).y(startPositions[pin]);
}

void UnlockPuzzle::updatePinPositions(double step) {
    if (!currentPin) return;
    const Point way{TRAVEL_PER_DEGREE * step, 0};
    Clip& driven = *pins[*currentPin];
    driven.moveBy(way);
    for (int later = *currentPin + 1; later < 4; ++later) {
        // Pins with a higher number are pushed along once the driven pin reaches them. From home
        // at 520, pin 0 moved to 521 takes the other three with it, while pin 1 would leave pin 0
        // behind.
        if (pins[later]->x() <= driven.x()) pins[later]->moveBy(way);
    }
    checkPinPosition();
}

void UnlockPuzzle::checkPinPosition() {
    const int slot = SLOTS.nearest(pins[*currentPin]->x());
    // A slot counts once, on entry, however many small steps are made within it. Choosing another
    // pin in the same slot therefore moves no pistons.
    if (slot == previousPosition) return;
    previousPosition = slot;
    if (slot < 1 || slot > std::ssize(upperPistons)) return;
    tweenPistons(slot);
    checkComplete();
}

void UnlockPuzzle::tweenPistons(int slot) {
    sound("flashlight");
    const auto& pin = PINS[*currentPin];
    Clip& upper = *upperPistons[slot - 1];
    Clip& lower = *lowerPistons[slot - 1];
    if (pin.up > 0) tween(upper, 0.2).y(upper.y() - pin.up);
    tween(lower, 0.2).y(lower.y() + pin.down);
}

void UnlockPuzzle::checkComplete() {
    // The counter stays below twelve here, because puzzleComplete disarms the crank on the last
    // move.
    if (currentPin != correctCombo[counter]) return resetPuzzle();
    if (++counter == std::size(correctCombo)) puzzleComplete();
}

void UnlockPuzzle::resetPuzzle() {
    sound("PlaceMetalPart", 0.5);
    resetButtonPositions();
    crank.release();
    // With no pin chosen, further turns are ignored until a button is pressed again, so they
    // cannot disturb the pins on their way home.
    currentPin.reset();
    counter = 0;
    previousPosition = 0;
    for (Clip* pin : pins) tween(*pin, 0.2).x(PIN_HOME);
    // These 0.45 seconds outlast the 0.2 second tween that tweenPistons has just started on the
    // pair that was entered wrongly.
    for (Clip* piston : upperPistons) tween(*piston, 0.45).y(UPPER_HOME);
    for (Clip* piston : lowerPistons) tween(*piston, 0.45).y(LOWER_HOME);
}

void UnlockPuzzle::puzzleComplete() {
    sound("UnscrewBolt");
    crank.release();
    crank.disarm();
    for (Clip* button : buttons) offPress(*button);
    after(0.5, [this] { main.unlockPuzzleComplete(); });
}

}  // namespace tessark::room13
