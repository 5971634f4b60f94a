/*
 * Toggles lamps one by one and compares the whole pattern with the door's after every press. The
 * host hears of each change first, and of the opening half a second after the match.
 */
#include "tessark/rooms/room14/UnlockPuzzle.h"

namespace tessark::room14 {

UnlockPuzzle::UnlockPuzzle(LockedDoor& host) : View("Room14UnlockPuzzle"), main(host) {
    disabler.activate();
    for (int i = 0; i < LAMPS; ++i) onPress(*buttons[i], &UnlockPuzzle::switchLamp, i);
}

// One of the two configurations must be set before play: against a pattern of zeros, switching a
// lamp off and on again would open the lock.
void UnlockPuzzle::configurationOne() {
    correctCombo = {0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    cactus_emblem.show();
}

void UnlockPuzzle::configurationTwo() {
    correctCombo = {0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1};
    flask_emblem.show();
}

void UnlockPuzzle::switchLamp(int index) {
    sound("flashlight");
    currentCombo[index] ^= 1;
    lamps[index]->setVisible(currentCombo[index] == 0);
    main.unlockPuzzleUpdate();
    if (currentCombo != correctCombo) return;

    sound("Unlock");
    for (Clip* button : buttons) offPress(*button);
    after(0.5, [this] { main.doorUnlockComplete(); });
}

}  // namespace tessark::room14
