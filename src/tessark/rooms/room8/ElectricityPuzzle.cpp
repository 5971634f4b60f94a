/*
 * Pressing a button steps its strip one block, and the plug then checks the strips one after
 * another, lighting green or red. Four greens finish the puzzle, anything less resets strips,
 * lamps and plug. A mended wire stays mended through a reset.
 */
#include "tessark/rooms/room8/ElectricityPuzzle.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/room8/CloseupRoom8_1.h"

namespace tessark::room8 {

ElectricityPuzzle::ElectricityPuzzle(CloseupRoom8_1& lamp) : View("ElectricityPuzzle"), host(lamp) {
    const std::vector<Clip*> buttons = numbered("b", STRIPS);
    for (int strip = 0; strip < STRIPS; ++strip) {
        startPositions[strip] = strips[strip]->x();
        onPress(*buttons[strip], &ElectricityPuzzle::stepStrip, strip);
    }
    onPress(child("wire_btn"), &ElectricityPuzzle::mendWire);
    onPress(child("plug_btn"), &ElectricityPuzzle::pushPlug);
}

void ElectricityPuzzle::stepStrip(int strip) {
    // The block is worked out from the strip's place, so no step may start in mid-slide. One flag
    // holds back all four strips.
    if (sliding || pluggedIn) return;
    sound("UI_distinct");
    // Blocks run leftwards: a strip starting at x 100 has block 2 at -28. After block 4 the step
    // wraps to block 0, the start.
    const Notches blocks{.spacing = -blockWidth, .first = startPositions[strip]};
    const int block = (blocks.nearest(strips[strip]->x()) + 1) % BLOCKS;
    currentCombo[strip] = block;
    sliding = true;
    tween(*strips[strip], 0.15).x(blocks.at(block)).ease(Ease::backOut).then([this] { sliding = false; });
}

void ElectricityPuzzle::mendWire() {
    if (!useItem("Room8Ductape")) return;
    sound("Robotic");
    hide(wire_cut, child("plug.plug2"));
    show(child("plug.plug2_fixed"));
}

void ElectricityPuzzle::pushPlug() {
    if (std::exchange(pluggedIn, true)) return;
    sound("SnapClean");
    tween(plug, 0.2).y(281).then(&ElectricityPuzzle::testLamp, 0);
}

void ElectricityPuzzle::testLamp(int lamp) {
    // With the wire cut, lamp 1 is passed over and stays unlit, so the count fails even if the
    // four strips are right.
    if (lamp == CUT_LAMP && wire_cut.visible()) ++lamp;
    if (lamp == STRIPS) return countLamps();
    sound("UI_Click");
    // A strip not stepped since the last reset holds no value, which equals no number, so it shows
    // red.
    const auto& lamps = currentCombo[lamp] == correctCombo[lamp] ? greenLamps : redLamps;
    tween(*lamps[lamp], 0.4).alpha(1).then(&ElectricityPuzzle::testLamp, lamp + 1);
}

void ElectricityPuzzle::countLamps() {
    // A lit lamp has alpha 1 and a reset one 0.01, so 0.5 parts them clearly. On success pluggedIn
    // stays true, which keeps the strips locked.
    if (std::ranges::all_of(greenLamps, [](const Clip* lamp) { return lamp->alpha() > 0.5; })) {
        sound("Robotic");
        after(0.5, [this] { host.electricityPuzzleComplete(); });
    } else {
        after(0.7, &ElectricityPuzzle::reset);
    }
}

void ElectricityPuzzle::reset() {
    sound("ElevatorStop", 0.4);
    currentCombo = {};
    pluggedIn = false;
    tween(plug, 0.2).y(342).ease(Ease::backInOut);
    for (int strip = 0; strip < STRIPS; ++strip) {
        tween(*greenLamps[strip], 0.3).alpha(0.01);
        tween(*redLamps[strip], 0.3).alpha(0.01);
        tween(*strips[strip], 0.3).x(startPositions[strip]);
    }
}

}  // namespace tessark::room8
