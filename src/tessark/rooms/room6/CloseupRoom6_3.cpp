/*
 * Runs the lamp puzzle and the plant that it feeds. Pulling the remote down brings up three
 * coupled wheels; each release snaps them to notches, aims the lamps to suit and tests the
 * combination. Solving it and watering the plant each nourish the plant once, in either order: the
 * first turns it green, the second makes it bloom and releases the cloud.
 */
#include "tessark/rooms/room6/CloseupRoom6_3.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/Room6.h"

namespace tessark::room6 {
namespace {

constexpr Notches THIRDS{.spacing = 120};
// One notch for each wheel, in the order of the wheels.
constexpr std::array CORRECT_COMBO{1, 0, -1};

/// For each wheel, the wheels that turn when it is dragged.
constexpr bool COUPLED[3][3] = {
    {true, true, false},
    {true, true, true},
    {true, false, true},
};

/// Notch 2 is a full turn from notch -1.
constexpr double lampAngle(int notch) {
    // Notch 1 gives -35 and notch -1 gives 35; notch 2 is read as -1 and gives 35 as well.
    return -35 * (notch == 2 ? -1 : notch);
}

}  // namespace

CloseupRoom6_3::CloseupRoom6_3() : Closeup("CloseupRoom6_3") {
    pull.raisesView().sounds("", "TechnoMulti").onEnd(&CloseupRoom6_3::remoteReleased).arm();
    for (int i = 0; i < LAMPS; ++i) {
        turns.emplace_back(*this, *wheels[i], Following{.offset = -90, .factor = 0.2})
            .turnedBy(&CloseupRoom6_3::turnWheels, i)
            .sounds("UICLICK", "UICLICK")
            .onEnd(&CloseupRoom6_3::snapWheels)
            .arm();
    }
    onPress(plant_btn, &CloseupRoom6_3::activatePlant);
}

void CloseupRoom6_3::remoteReleased() {
    // Just about halfway between the rest positions -450 and -10: dropped at -200 the remote comes
    // down for good, at -300 it springs back up.
    if (remote.y() > -231) {
        pull.disarm();
        tween(remote, 0.5).y(-10).ease(Ease::backOut).then(&CloseupRoom6_3::remoteLowered);
    } else {
        tween(remote, 0.5).y(-450).ease(Ease::backOut);
    }
}

/// The wheels that rode down on the remote give way to the ones that turn.
void CloseupRoom6_3::remoteLowered() {
    for (Clip* wheel : remote.numbered("w", LAMPS)) wheel->hide();
    for (Clip* wheel : wheels) wheel->show();
}

void CloseupRoom6_3::turnWheels(int pressed, double step) {
    for (int i = 0; i < LAMPS; ++i) {
        // Each coupled wheel, the dragged one included, turns by half the step. A step of 10 on
        // the first wheel turns the first and second by 5 and leaves the third.
        if (COUPLED[pressed][i]) wheels[i]->rotateBy(step / 2);
    }
}

void CloseupRoom6_3::snapWheels() {
    std::array<int, LAMPS> currentCombo{};
    for (int i = 0; i < LAMPS; ++i) {
        // All three are snapped, since one drag can move several. The notch is noted at once, so
        // the test below needn't wait for the tweens.
        const int notch = currentCombo[i] = THIRDS.nearest(wheels[i]->rotation());
        tween(*wheels[i], 0.5).rotation(THIRDS.at(notch)).ease(Ease::backOut);
        sound("RotateLamps", 0.35);
        tween(*lamps[i], 1.25).rotation(lampAngle(notch)).ease(Ease::backOut);
        // The sprocket turns against its lamp and 2.5 times as far: for notch 1 the lamp goes to
        // -35 and the sprocket to 87.5.
        tween(*sprockets[i], 1.25).rotation(-2.5 * lampAngle(notch)).ease(Ease::backOut);
    }
    if (currentCombo == CORRECT_COMBO) lightPuzzleComplete();
}

void CloseupRoom6_3::lightPuzzleComplete() {
    // A hold whose release went unheard must end too, or it would light the plant a second time.
    for (Turn& turn : turns) turn.finish();
    // If the plant is already green, this feeding makes it bloom, and releaseCloud shows the aimed
    // lamps instead.
    if (!plant_green.visible()) Room6::_instance->showLampsAimed();
    nourish();
}

void CloseupRoom6_3::activatePlant() {
    if (!useItem("Room6WaterC2")) return;
    offPress(plant_btn);
    sound("Water");
    nourish();
}

void CloseupRoom6_3::nourish() {
    // Read before the show below, which would make the first feeding look like the second.
    const bool blooms = plant_green.visible();
    Clip& growth = blooms ? plant_active : plant_green;
    show(growth, Room6::_instance->plant_green);
    tween(growth, 1).alpha(1);
    // Leaves the one-second fade time to finish before the view goes back to the room.
    if (blooms) after(1.2, &CloseupRoom6_3::releaseCloud);
}

void CloseupRoom6_3::releaseCloud() {
    Room6& room = *Room6::_instance;
    show(room.plant_active);
    room.showLampsAimed();
    room.goBack();
    room.animateClould();
}

}  // namespace tessark::room6
