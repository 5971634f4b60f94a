/*
 * Works a fountain in two phases. First the tool is wound on each of four disks until it snaps
 * into place; the fourth frees the cover. Then the turning arm is braked, its screw is undone and
 * the magnet can be taken. The closeup's angles are copied to the scene as they change.
 */
#include "tessark/rooms/room13/CloseupRoom13_1.h"

#include "tessark/rooms/Room13.h"

namespace tessark::room13 {
namespace {

// Each toolSnap lies half a turn from its toolStart, as from -90 to 90.
constexpr struct {
    double toolStart, diskSnap, toolSnap;
} DISKS[] = {{-90, 75, 90}, {0, -165, 180}, {90, -105, -90}, {-180, -15, 0}};

constexpr double HALF_WINDOW = 15;
constexpr double BRAKING = 0.006;
constexpr double MAGNET_REACH = 120;

}  // namespace

CloseupRoom13_1::CloseupRoom13_1() : Closeup("CloseupRoom13_1") {
    for (int disk = 0; disk < 4; ++disk) onPress(*buttons[disk], &CloseupRoom13_1::placeTool, disk);
    winding.onTurn(&CloseupRoom13_1::turnDisk).sounds("UICLICK", "UICLICK");
    onTick(&CloseupRoom13_1::turnFish);
}

void CloseupRoom13_1::placeTool(int disk) {
    if (!useItem("Room13Tool1")) return;
    sound("PlaceMetalPart");
    // turnDisk and diskSet index by this, so it must be set before the winding is armed.
    currentDisk = disk;
    tool.setRotation(DISKS[disk].toolStart);
    tool.moveTo(disks[disk]->position());
    show(tool);
    winding.arm();
}

void CloseupRoom13_1::turnDisk(double step) {
    Clip& disk = *disks[currentDisk];
    disk.rotateBy(step);
    scene().disks[currentDisk]->setRotation(disk.rotation());
    // Disk 0 is caught between 60 and 90. No window crosses the jump from 180 to -180, so a plain
    // difference is enough.
    if (std::abs(disk.rotation() - DISKS[currentDisk].diskSnap) <= HALF_WINDOW) diskSet();
}

void CloseupRoom13_1::diskSet() {
    sound("LeverPulled");
    const auto& angles = DISKS[currentDisk];
    // 180 and -180 are the same angle, and the sign is matched to the tool's. From -170 the tween
    // then covers 10 degrees instead of 350.
    const double toolSnap = angles.toolSnap == 180 && tool.rotation() < 0 ? -180 : angles.toolSnap;
    tween(*disks[currentDisk], 0.1).rotation(angles.diskSnap).ease(Ease::backOut);
    scene().disks[currentDisk]->setRotation(angles.diskSnap);
    tween(tool, 0.1).rotation(toolSnap).ease(Ease::backOut);
    winding.release();
    winding.disarm();
    offPress(*buttons[currentDisk]);

    if (++counter < 4) {
        placeItem(tool, "Room13Tool1", tool.position(), {&tool});
    } else {
        nextPress(tool, &CloseupRoom13_1::putToolAway);
        onPress(cover, &CloseupRoom13_1::removeCover);
    }
}

void CloseupRoom13_1::putToolAway() {
    sound("Whoosh");
    hide(tool);
}

void CloseupRoom13_1::removeCover() {
    sound("MetalMove");
    // The arm stands still under the cover, so it is lined up with the fish just before it is
    // seen. Both then turn at the same speed and keep the 5 degrees between them.
    rotator.setRotation(fish.rotation() - 5);
    hide(cover, scene().fountainCover);
    onPress(rotator, &CloseupRoom13_1::brake);
}

void CloseupRoom13_1::turnFish() {
    fish.rotateBy(-rotSpeed);
    if (!cover.visible()) rotator.rotateBy(-rotSpeed);
    scene().fountainFish.setRotation(fish.rotation());
    scene().fountainArm.setRotation(rotator.rotation());
}

void CloseupRoom13_1::brake() {
    sound("ButtonPlastic");
    // A second press would otherwise start braking again during the slowdown.
    offPress(rotator);
    onTick(&CloseupRoom13_1::slowDown);
}

// Runs beside turnFish on every tick; a speed of 0.3 would last about 50 ticks. Only when the arm
// has stopped can it be unscrewed.
void CloseupRoom13_1::slowDown() {
    rotSpeed -= BRAKING;
    if (rotSpeed > 0) return;
    offTick(&CloseupRoom13_1::turnFish);
    offTick(&CloseupRoom13_1::slowDown);
    onPress(rotator, &CloseupRoom13_1::unscrew);
}

void CloseupRoom13_1::unscrew() {
    if (!useItem("Room13Screwdriver")) return;
    sound("MetalRotate");
    tween(screw, 0.2).rotation(screw.rotation() - 180).then(&CloseupRoom13_1::freeMagnet);
}

void CloseupRoom13_1::freeMagnet() {
    Clip& arm = scene().fountainArm;
    hide(screw, arm.child("screw"));
    // The arm can stop at any angle, so the magnet's place is worked out along the arm's own axis.
    // Unscaled and at 90 degrees, it is (0, 120) from the arm's origin.
    placeItem(rotator, "Room13Magnet", rotator.matrix() * Point{MAGNET_REACH, 0}, {&magnet, &arm.child("magnet")});
}

}  // namespace tessark::room13
