/*
 * Takes disks from the inventory one press at a time, turns them in fixed steps and stacks them
 * with a lever. The disks' visibility records which are placed, disksInserted says whether the
 * lever has stacked them, and turning blocks presses during a turn. Throwing the lever schedules
 * checkComplete, which passes only when all disks are placed and stand at exactly 0.
 */
#include "tessark/rooms/room9/ChestUnlockPuzzle.h"

#include "tessark/rooms/room9/DigSpots.h"

namespace tessark::room9 {

namespace {

struct Disk {
    Point home;
    double start;
    double step;
};

// From its start a disk reaches a full turn after a fixed number of steps: three for the first (90
// + 3 * 90), two for the second and four for the third (72 + 4 * 72).
constexpr Disk DISKS[] = {{{839, 172}, 90, 90}, {{355, 169}, 180, 90}, {{597, 587}, 72, 72}};
constexpr Point INSERTED{593, 308};
constexpr double LEVER_THROW = 15;

}  // namespace

ChestUnlockPuzzle::ChestUnlockPuzzle(CloseupRoom9_5& host) : View("ChestUnlockPuzzle"), main(host) {
    for (int i = 0; i < std::ssize(disks); ++i) {
        disks[i]->setRotation(DISKS[i].start);
        onPress(*buttons[i], &ChestUnlockPuzzle::rotateDisk, i);
    }
    onPress(install_btn, &ChestUnlockPuzzle::placeDisks);
    lever.stopsAt(0, 30).turnedBy(&ChestUnlockPuzzle::moveLever).sounds("UICLICK").arm();
}

bool ChestUnlockPuzzle::allPlaced() const {
    return std::ranges::all_of(disks, &Node::visible);
}

// Places the first disk that useItem accepts and stops there. The button goes once all three are
// visible, and if no disk is accepted there is just the lock sound.
void ChestUnlockPuzzle::placeDisks() {
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        if (!useItem("Room9SO" + number)) continue;
        sound("MetalSlide");
        show(*disks[i], main.puzzle_cam_view.child("c" + number));
        install_btn.setVisible(!allPlaced());
        return;
    }
    sound("LockSound");
}

void ChestUnlockPuzzle::rotateDisk(int disk) {
    // One flag covers all three disks. A second press during a turn would add its step to a
    // halfway angle, such as 45 + 90 = 135, and the disk would miss 0 from then on.
    if (disksInserted || turning) return;
    turning = true;
    tween(*disks[disk], 0.2).rotation(disks[disk]->rotation() + DISKS[disk].step).ease(Ease::backOut).then([this] {
        turning = false;
    });
}

void ChestUnlockPuzzle::moveLever(double step) {
    // The angle is tested before this step is added, so a crossing is noticed on the following
    // move. Exactly 15 changes nothing.
    if (handle1.rotation() > LEVER_THROW && !disksInserted) setInserted(true);
    if (handle1.rotation() < LEVER_THROW && disksInserted) setInserted(false);
    handle1.rotateBy(step);
}

// Moves each disk together with its carrier. Pulling the lever back also cancels a check still
// waiting, which would otherwise judge disks that have been parted again.
void ChestUnlockPuzzle::setInserted(bool inserted) {
    disksInserted = inserted;
    lever.drop();
    sound("ArrowHit");
    tween(handle1, 0.2).rotation(inserted ? 35 : 0).ease(Ease::backOut);
    for (std::size_t i = 0; i < disks.size(); ++i) {
        for (Clip* part : {disks[i], carriers[i]})
            tween(*part, inserted ? 0.2 : 0.3).position(inserted ? INSERTED : DISKS[i].home);
    }
    main.puzzle_cam_view.child("c4_complete").setVisible(inserted);

    // A tick after they arrive, so that a disk which was still turning has come to rest.
    cancel(&ChestUnlockPuzzle::checkComplete);
    if (inserted) after(0.2 + 1.0 / stage::TICKS_PER_SECOND, &ChestUnlockPuzzle::checkComplete);
}

void ChestUnlockPuzzle::checkComplete() {
    if (!allPlaced() || !std::ranges::all_of(disks, [](const Clip* disk) { return disk->rotation() == 0; })) return;
    lever.finish();
    main.after(0.5, &CloseupRoom9_5::chestPuzzleComplete);
}

}  // namespace tessark::room9
