/*
 * Lets the player fit three dials to the lock and turn them, and reports to the host once their
 * notches match the combination.
 */
#include "tessark/rooms/room6/DoorUnlockPuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room6/BoxCloseup.h"
#include "tessark/rooms/room6/CloseupRoom6_6.h"

namespace tessark::room6 {
namespace {

constexpr Notches EIGHTHS{.spacing = 45};
// In notches of 45 degrees: 45, 135 and -90. None is 0, the value currentCombo starts with, so no
// dial counts as right before it has been turned.
constexpr std::array CORRECT_COMBO{1, 3, -2};

}  // namespace

DoorUnlockPuzzle::DoorUnlockPuzzle(CloseupRoom6_6& host) : View("DoorUnlockPuzzle"), main(host) {
    onPress(lock_btn, &DoorUnlockPuzzle::mountBracket);
    for (int i = 0; i < DIALS; ++i) {
        turns.emplace_back(*this, *dials[i], Following{.offset = 90, .factor = 0.2})
            .endsOnLeave()
            .onEnd(&DoorUnlockPuzzle::snapDial, i)
            .arm();
    }
}

void DoorUnlockPuzzle::mountBracket() {
    for (int i = 0; i < DIALS; ++i) {
        if (!useItem(BOX_PLANS[i].bracketItem)) continue;
        sound("SnapClean");
        show(*dials[i]);
        main.showBracket(i + 1);
    }
    if (std::ranges::all_of(dials, &Node::visible)) hide(lock_btn);
}

// A dial let go at 130 degrees is nearest to notch 3 and eases to 135. The notches are compared,
// not the angles, so the check need not wait for the tween.
void DoorUnlockPuzzle::snapDial(int dial) {
    currentCombo[dial] = EIGHTHS.nearest(dials[dial]->rotation());
    tween(*dials[dial], 0.5).rotation(EIGHTHS.at(currentCombo[dial])).ease(Ease::backOut);
    if (currentCombo != CORRECT_COMBO) return;

    sound("KeyLocking");
    for (Turn& turn : turns) turn.finish();
    main.doorUnlockComplete();
}

}  // namespace tessark::room6
