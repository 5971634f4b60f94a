/*
 * Plays the library's opening as a chain of tweens: the placed item lights up, the drive slides
 * the library aside, and only then does the safe answer presses. Once the safe is unlocked, its
 * button takes the item inside and the drive runs again for the door.
 */
#include "tessark/rooms/room7/LibraryCloseup.h"

#include "tessark/rooms/room7/CloseupRoom7_3.h"

namespace tessark::room7 {

namespace {

constexpr double DRIVE_SECONDS = 4;

}  // namespace

LibraryCloseup::LibraryCloseup(CloseupRoom7_3& host) : View("Room7LibraryCloseup"), main(host) {
    onPress(child("special_object1_btn"), &LibraryCloseup::placeSpecialObject);
}

void LibraryCloseup::placeSpecialObject() {
    if (!useItem("Room7SO1")) return;
    sound("SnapClean");
    show(special_object_off, main.special_object1);
    main.library_closed.hide();
    tween(special_object_on, 1).alpha(1).then(&LibraryCloseup::openLibrary);
}

void LibraryCloseup::openLibrary() {
    runDrive();
    tween(child("library_closed"), DRIVE_SECONDS).x(974).then(&LibraryCloseup::onLibraryOpen);
}

void LibraryCloseup::onLibraryOpen() {
    onPress(safe_btn, [this] { openInner(safePzl); });
}

void LibraryCloseup::dialInstalled() {
    show(ring_installed, main.dial_installed);
}

void LibraryCloseup::unlockComplete() {
    // The study's copies change at once, while the door in this view still has its swing to play.
    hide(ring_installed, safePzl, main.dial_installed, main.safe_closed);
    main.safe_open.show();
    puzzle_solved.show();
    placeItem(safe_btn, "Room7SO2", {860, 363}, {&child("special_object2"), &main.special_object2});
    after(0.3, &LibraryCloseup::tweenSafeDoor);
}

/// The door turns on its hinges while the drive runs: its face folds in edge-on, and then its inside swings out.
void LibraryCloseup::tweenSafeDoor() {
    special_object_off.hide();
    runDrive();
    // Two halves of 2 seconds fill the drive's 4. Easing in here and out in the second half makes
    // the door fastest when edge-on, where the pictures are swapped.
    tween(safe_closed, DRIVE_SECONDS / 2).scaleX(0.01).ease(Ease::quadIn).then(&LibraryCloseup::swingSafeDoorOut);
}

void LibraryCloseup::swingSafeDoorOut() {
    safe_closed.hide();
    // Starts at the width to which the face has just shrunk, so that the swap does not show.
    safe_open.setScale(0.01, 1);
    safe_open.show();
    tween(safe_open, DRIVE_SECONDS / 2).scaleX(1).ease(Ease::quadOut);
}

void LibraryCloseup::runDrive() {
    sound("Train");
    for (Clip* wheel : {&special_object_off, &special_object_on, &screw}) tween(*wheel, DRIVE_SECONDS).rotation(360);
}

}  // namespace tessark::room7
