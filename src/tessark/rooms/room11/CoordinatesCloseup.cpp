/*
 * Builds a route code from key presses, shows it, and reports to the cockpit once it equals the
 * expected text. Both typing and erasing edit one string, and acceptance unbinds the keys so that
 * the solved route can't be altered.
 */
#include "tessark/rooms/room11/CoordinatesCloseup.h"

#include "tessark/rooms/room11/CloseupRoom11_4.h"

namespace tessark::room11 {
namespace {

constexpr std::string_view symbolsAvailable = "1234567890NSWE-";
constexpr std::string_view correctCombo = "79S-23E-55N-14W";
constexpr std::size_t GROUP = 3;
constexpr double WIDEST_TEXT = 420;

}  // namespace

CoordinatesCloseup::CoordinatesCloseup(CloseupRoom11_4& cockpit) : View("Room11CoordinatesCloseup"), main(cockpit) {
    // The number of keys bound so far names the next clip: b0 to b14 take the symbols in order,
    // and b15 erases.
    const auto nextKey = [this]() -> Clip& { return *keys.emplace_back(&child("b" + std::to_string(keys.size()))); };
    for (char symbol : symbolsAvailable) onPress(nextKey(), &CoordinatesCloseup::type, symbol);
    onPress(nextKey(), &CoordinatesCloseup::erase);
}

void CoordinatesCloseup::type(char symbol) {
    sound("flashlight");
    if (currentCombo.size() >= correctCombo.size() || t1.textWidth() > WIDEST_TEXT) return;

    const bool groupFull = currentCombo.size() % (GROUP + 1) == GROUP;
    // With 79S entered the length is 3 and 3 % 4 == 3, so pressing 2 gives 79S-2; a dash pressed
    // here goes in once, not twice.
    if (groupFull && symbol != '-') currentCombo += '-';
    currentCombo += symbol;
    t1.setText(currentCombo);
    if (currentCombo == correctCombo) accept();
}

void CoordinatesCloseup::erase() {
    sound("flashlight");
    if (!currentCombo.empty()) currentCombo.pop_back();
    t1.setText(currentCombo);
}

void CoordinatesCloseup::accept() {
    sound("ColorPuzzle");
    for (Clip* key : keys) offPress(*key);
    tween(child("green_light"), 1).alpha(1).ease(Ease::backOut);
    main.coordinatesPuzzleDone();
}

}  // namespace tessark::room11
