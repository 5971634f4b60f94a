/*
 * Moves one strip a digit forward at a press and tells the closeup when all five digits match.
 */
#include "tessark/rooms/room4/LockPuzzle.h"

#include "tessark/GeneralDisabler.h"
#include "tessark/rooms/room4/CloseupRoom4_5.h"

namespace tessark::room4 {

LockPuzzle::LockPuzzle(CloseupRoom4_5& host) : View("Room4LockPuzzle"), main(host) {
    child<GeneralDisabler>("disabler").activate();
    for (int strip = 0; strip < std::ssize(strips); ++strip) onPress(*buttons[strip], &LockPuzzle::advance, strip);
}

void LockPuzzle::advance(int strip) {
    // Once the digits match, presses are ignored, so success is reported once.
    if (moving || currentCombo == correctCombo) return;
    sound("UICLICK");

    int& digit = currentCombo[strip];
    digit = (digit + 1) % 10;
    moving = true;
    // A strip showing 7 stands at 466 - 57 * 7 = 67; after 9 it runs back to 466.
    tween(*strips[strip], 0.15).x(zeroX - increment * digit).ease(Ease::backInOut).then([this] { moving = false; });

    if (currentCombo == correctCombo) main.unlockPuzzleComplete();
}

}  // namespace tessark::room4
