/*
 * Plays the disc puzzle on the wall safe and then empties the safe. DiscRing decides whether a
 * disc may move and when the ring is solved; this class only animates the result and copies it to
 * the shut covers in the closeup and the scene. A disc's rotation picks its slot, and the y of its
 * incircle says whether it is at the centre or out on the ring.
 */
#include "tessark/rooms/room10/CompassPuzzle.h"

#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/CloseupRoom10_2.h"

namespace tessark::room10 {

namespace {

constexpr double DISC_OUT = -208;
constexpr double MOVE_SECONDS = 0.3;

double angleOf(int slot) {
    return (slot - 1) * 45;
}

}  // namespace

CompassPuzzle::CompassPuzzle(CloseupRoom10_2& host) : View("Room10CompassPuzzle"), main(host) {
    // Puts button0 in front, so that the index into buttons equals the slot number.
    buttons.insert(buttons.begin(), &child("button0"));
    for (int slot = 0; slot <= DiscRing::DISCS; ++slot) onPress(*buttons[slot], &CompassPuzzle::pressSlot, slot);
    restart();
}

void CompassPuzzle::restart() {
    for (int slot = 1; slot <= DiscRing::DISCS; ++slot) circles[ring.slots[slot] - 1]->setRotation(angleOf(slot));
}

void CompassPuzzle::pressSlot(int slot) {
    if (!canMove) return;
    sound("flashlight");
    const std::optional<int> target = ring.move(slot);
    if (!target) return;
    // The ring has already moved the disc, so it is looked up in the target slot. Disc numbers
    // start at 1, circles at 0.
    moveDisc(*circles[ring.slots[*target] - 1], slot, *target);
    if (!ring.solved()) return;

    sound("Click");
    // Hiding the buttons at once keeps a solved ring from being changed when canMove returns after
    // 0.3 seconds. The door waits 0.5, so the last disc arrives first.
    for (Clip* button : buttons) button->hide();
    after(0.5, &CompassPuzzle::openDoor);
}

void CompassPuzzle::moveDisc(Clip& disc, int from, int to) {
    const auto arrived = [this] {
        canMove = true;
        showDiscsOutside();
    };
    canMove = false;
    if (to == DiscRing::CENTRE) {
        tween(disc.child("incircle"), MOVE_SECONDS).y(0).then(arrived);
    } else if (from == DiscRing::CENTRE) {
        // At the centre the incircle has no offset, so the disc can take its new angle at once and
        // then slide straight out.
        disc.setRotation(angleOf(to));
        tween(disc.child("incircle"), MOVE_SECONDS).y(DISC_OUT).then(arrived);
    } else {
        // From 315 to 0 degrees the difference is -315, which wraps to 45: the disc goes on one
        // slot instead of back around the ring.
        const double shortWay = stage::wrapDegrees(angleOf(to) - angleOf(from));
        tween(disc, MOVE_SECONDS).rotation(disc.rotation() + shortWay).then(arrived);
    }
}

void CompassPuzzle::showDiscsOutside() {
    for (Clip* shut : {&main.wall_cover_closed, &Room10::_instance->wall_puzzle_closed}) {
        for (int number = 1; number <= DiscRing::DISCS; ++number) {
            Clip& disc = *circles[number - 1];
            Clip& copy = shut->child("circle" + std::to_string(number));
            copy.setRotation(disc.rotation());
            copy.child("incircle").setY(disc.child("incircle").y());
        }
    }
}

void CompassPuzzle::openDoor() {
    sound("DoorOpen");
    for (Clip* circle : circles) circle->hide();
    show(child("door_open"), bandage1, bandage2, handle);
    hide(Room10::_instance->wall_puzzle_closed, main.wall_cover_closed);
    onClick(handle_btn, &CompassPuzzle::clickHandle);
}

void CompassPuzzle::clickHandle() {
    // One click does one thing: first strap, second strap, handle. If giveItem fails, the handle
    // stays and can be clicked again.
    if (bandage1.visible()) {
        sound("Click");
        hide(bandage1, main.bandage1, Room10::_instance->child("safe_strap1"));
    } else if (bandage2.visible()) {
        sound("Click");
        hide(bandage2, main.bandage2, Room10::_instance->child("safe_strap2"));
    } else if (giveItem("Room10Handle", {490, 397})) {
        hide(handle, main.handle, Room10::_instance->child("safe_handle"));
        offClick(handle_btn);
    }
}

}  // namespace tessark::room10
