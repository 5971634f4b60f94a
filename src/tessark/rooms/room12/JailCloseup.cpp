/*
 * Links the jail, the close view of its cells and the lock panel they share. Solving a lock
 * changes both views together, so the jail shows the same open door when the close view is shut.
 */
#include "tessark/rooms/room12/JailCloseup.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room12.h"

namespace tessark::room12 {

JailCloseup::JailCloseup() : View("JailCloseup") {
    placeItem(belt, "Room12Belt", belt.position() + Point{16, 102}, {&belt});
    placeCoin(coin, coin.position(), {&coin});
    onPress(child("cells_btn"), [this] { openInner(jailCloseup2); });
    onPress(child("stairs"), [] { scene().goBack(); });
}

JailCloseup2::JailCloseup2(Clip& jail) : View("JailCloseup2"), main(jail) {
    onPress(child("unlock_btn1"), &JailCloseup2::showUnlockPuzzle, 1);
    onPress(child("unlock_btn2"), &JailCloseup2::showUnlockPuzzle, 2);
}

// Every opening restarts the lock for the chosen cell, so a half-solved position is not kept.
void JailCloseup2::showUnlockPuzzle(int cell) {
    openInner(cellUnlockPzl);
    cellUnlockPzl.setConfiguration(cell);
}

void JailCloseup2::cellPuzzleComplete(int cell) {
    // The number picks the clips by name: cell 1 uses door1, lock1 and door1_open here, and
    // door1_closed in the jail.
    const std::string number = std::to_string(cell);
    Clip& door = child("door" + number);

    sound("DoorSciFi");
    hide(cellUnlockPzl, child("unlock_btn" + number), child("lock" + number));
    hide(main.child("door" + number + "_closed"), main.child("lock" + number));
    Animation::fadeOut(door);
    // The door stops taking the mouse at once, without waiting for the fade to end.
    door.setMouseEnabled(false);
    Animation::fadeIn(child("door" + number + "_open"));  // the barred door swings out on its hinges
    show(main.child("door" + number + "_open"));

    if (cell == 1) {
        placeItem(matches, "Room12Matches", {345, 550}, {&matches, &main.child("matches")});
    } else {
        placeItem(wood, "Room12Wood", {920, 370}, {&wood, &main.child("wood")});
    }
}

}  // namespace tessark::room12
