/*
 * Rolls one digit of the lock at a time, passes the new combination to the closeup at once, and
 * tests it when the roll has ended.
 */
#include "tessark/rooms/room13/DigitsPuzzle2.h"

#include "tessark/GeneralDisabler.h"
#include "tessark/rooms/room13/CloseupRoom13_5.h"

namespace tessark::room13 {
namespace {

constexpr double WAITING_Y = -78;
// A digit waits at -78, is shown at -78 + 213 = 135 and leaves at 348.
constexpr double ROLL = 213;

}  // namespace

DigitsPuzzle2::DigitsPuzzle2(CloseupRoom13_5& host) : View("Room13DigitsPuzzle2"), main(host) {
    child<GeneralDisabler>("disabler").activate();
    for (int field = 0; Clip * button : numbered("b", 4)) onPress(*button, &DigitsPuzzle2::roll, field++);
}

Clip& DigitsPuzzle2::shownDigit(int field) {
    return fields[field]->child("d" + std::to_string(currentCombo[field]));
}

void DigitsPuzzle2::roll(int field) {
    if (!takesPresses) return;
    takesPresses = false;
    sound("flashlight");

    // Fetched before the combination changes, because shownDigit looks the clip up by the current
    // digit. After 9 comes 0.
    Clip& leaving = shownDigit(field);
    currentCombo[field] = (currentCombo[field] + 1) % 10;
    tween(leaving, 0.15).y(WAITING_Y + 2 * ROLL).then(&DigitsPuzzle2::rolled, &leaving);
    tween(shownDigit(field), 0.15).y(WAITING_Y + ROLL);
    main.updateDigits(currentCombo);
}

void DigitsPuzzle2::rolled(Clip* gone) {
    gone->setY(WAITING_Y);
    if (currentCombo == correctCombo) {
        sound("Unlock");
        after(0.5, [this] { main.digitsPuzzle2Complete(); });
    } else {
        // Presses are taken again only after a wrong combination, so a solved lock cannot be
        // rolled on.
        takesPresses = true;
    }
}

}  // namespace tessark::room13
