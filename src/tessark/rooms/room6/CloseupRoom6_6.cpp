/*
 * Runs the view of the door, where the same button takes the scissors first, then opens the lock,
 * and finally leaves the room. The lock puzzle calls back through showBracket and
 * doorUnlockComplete, and changes to the door are repeated in Room6's scene so that both agree.
 */
#include "tessark/rooms/room6/CloseupRoom6_6.h"

#include "tessark/Animation.h"
#include "tessark/FXSounds.h"
#include "tessark/rooms/Room6.h"
#include "tessark/rooms/room6/DoorUnlockPuzzle.h"
#include "tessark/rooms/room6/PicturePuzzle.h"

namespace tessark::room6 {

CloseupRoom6_6::CloseupRoom6_6() : Closeup("CloseupRoom6_6"), doorPuzzle(addInner<DoorUnlockPuzzle>(*this)) {
    onPress(water_btn, &CloseupRoom6_6::fillCarrier);
    onPress(door_btn, &CloseupRoom6_6::cutPlants);
    onPress(child("picture_btn"), &CloseupRoom6_6::openPicture);
}

// picturePzl stays null until the painting is first opened, so the list can hold a null.
bool CloseupRoom6_6::hidePuzzle() {
    return hideFirstShown({&doorPuzzle, picturePzl});
}

void CloseupRoom6_6::fillCarrier() {
    if (!useItem("Room6WaterC1")) return;
    offPress(water_btn);
    sound("Water");
    show(water_half_full);
    giveItem("Room6WaterC2", {321, 390});
}

void CloseupRoom6_6::cutPlants() {
    if (!useItem("Room6Scissors")) return;
    FXSounds::doPlay("Scissors", 0, 2);
    show(door_lock, Room6::_instance->door_lock, Room6::_instance->door_closed_no_plants);
    Animation::fadeIn(door_closed_no_plants);
    nextPress(door_btn, [this] { openInner(doorPuzzle); });
}

void CloseupRoom6_6::showBracket(int number) {
    const std::string bracket = "bracket" + std::to_string(number);
    show(door_lock.child(bracket), Room6::_instance->door_lock.child(bracket));
}

void CloseupRoom6_6::doorUnlockComplete() {
    // Half a second is also what a dial's snap takes, so the last dial reaches its notch before
    // openDoor hides the lock.
    after(0.5, &CloseupRoom6_6::openDoor);
}

void CloseupRoom6_6::openDoor() {
    sound("DoorMetal");
    hide(doorPuzzle, door_lock, Room6::_instance->door_lock);
    show(Room6::_instance->door_open);
    Animation::fadeIn(door_open);
    nextPress(door_btn, [] { Room6::_instance->roomReady(); });
}

void CloseupRoom6_6::openPicture() {
    if (!picturePzl) {
        picturePzl = &addInner<PicturePuzzle>();
        picturePzl->setX(30);
    }
    openInner(*picturePzl);
    // Checked at each opening: a painting opened before the plant blooms stays still until it is
    // opened again.
    if (Room6::_instance->plant_active.visible()) picturePzl->activate();
}

}  // namespace tessark::room6
