/*
 * Plays the panel in two stages: a crank lowers the cover, then four springs must be wound to draw
 * a plate off the opening button. The springs run on the tick from the moment the cover is down,
 * and letting go of one arms the next. A spring that slips puts them all back to rest, while
 * pressing the freed button stops them and reports to the closeup.
 */
#include "tessark/rooms/room4/TimingPuzzle.h"

#include "tessark/rooms/room4/CloseupRoom4_3.h"

namespace tessark::room4 {

namespace {

constexpr double COVER_SHUT = 396;
constexpr double COVER_OPEN = 540;
constexpr double DEGREES_PER_UNIT = 5.5;  ///< of the crank, for the cover's way

constexpr double PLATE_REST = 863;
constexpr double PLATE_CLEAR = 785;  ///< left of this the opening button is free

}  // namespace

TimingPuzzle::TimingPuzzle(CloseupRoom4_3& host) : View("TimingPuzzle"), main(host) {
    stopSprings();
    onPress(tool_btn, &TimingPuzzle::fitTool);
    crank.about(tool_btn)
        .clockwiseOnly()
        .onTurn(&TimingPuzzle::lowerCover)
        .whileHeld(&TimingPuzzle::testCover)
        .onEnd(&TimingPuzzle::dropCrank)
        .sounds("UICLICK", "UICLICK");
}

// The crank

void TimingPuzzle::fitTool() {
    if (!useItem("room4Tool")) return;
    sound("MetalHatch");
    show(tool1, tool2);
    offPress(tool_btn, &TimingPuzzle::fitTool);
    crank.arm();
}

void TimingPuzzle::lowerCover(double step) {
    // The way from 396 to 540 is 144 units, which takes 792 degrees, or 2.2 turns of the crank.
    cover1.moveBy({0, step / DEGREES_PER_UNIT});
}

void TimingPuzzle::testCover() {
    if (cover1.y() < COVER_OPEN) return;
    crank.finish();
    sound("MetalHatch");
    tween(tool1, 0.5).rotation(0).ease(Ease::backOut);
    main.coverOpened();
    arm(0);
    onTick(&TimingPuzzle::runSprings);
}

void TimingPuzzle::dropCrank() {
    sound("MetalHatch");
    tween(tool1, 0.5).rotation(0).ease(Ease::backOut);
    // Letting go early loses all progress, so the cover has to be lowered in one hold.
    tween(cover1, 0.5).y(COVER_SHUT).ease(Ease::backOut);
}

// The springs

void TimingPuzzle::arm(int k) {
    onPress(*buttons[k], &TimingPuzzle::wind, k);
}

void TimingPuzzle::wind(int k) {
    springs[k].winding = true;
    on(*buttons[k], Pointer::up, &TimingPuzzle::letGo, k);
}

void TimingPuzzle::letGo(int k) {
    springs[k].letGo();
    if (k + 1 < SPRINGS) arm(k + 1);
}

void TimingPuzzle::runSprings() {
    // The last spring must also have been let go once. It draws the plate 3.9 a tick: 20 ticks
    // bring it to exactly 785, which is not enough, and the 21st to 781.1.
    if (springs.back().unwinding && plateX() < PLATE_CLEAR) onPress(open_btn, &TimingPuzzle::unlock);

    for (int k = 0; k < SPRINGS; ++k) {
        // The first band rests at 250 and slips above 222 once let go. Held for 7 ticks it is at
        // 224.17 and slips on the next tick; held for 8 it is at 220.48 and runs on.
        if (!springs[k].tick()) return resetPuzzle();
        // Idle springs are not drawn, which leaves the tweens of resetPuzzle undisturbed while
        // this handler keeps ticking.
        if (springs[k].running()) showSpring(k);
    }
    cover2.setX(plateX());
}

void TimingPuzzle::showSpring(int k) {
    levers[k]->setRotation(springs[k].gone.lever);
    coils[k]->setRotation(springs[k].gone.coil);
    bands[k]->setX(springs[k].band() / 100.0);
}

/// The plate hangs on the last band.
double TimingPuzzle::plateX() const {
    return PLATE_REST + springs.back().gone.band / 100.0;
}

// The two ends

void TimingPuzzle::stopSprings() {
    for (int k = 0; k < SPRINGS; ++k) {
        // A fresh Spring has no travel and neither flag set, so it stays idle until wound.
        springs[k] = {Spring::BUILDS[k]};
        offPress(*buttons[k]);
        off(*buttons[k], Pointer::up);
    }
    offPress(open_btn);
}

void TimingPuzzle::resetPuzzle() {
    sound("ArrowHit");
    // This comes before the tweens because they read band(), which must already give the rest
    // position.
    stopSprings();
    for (int k = 0; k < SPRINGS; ++k) {
        tween(*levers[k], 0.2).rotation(0).ease(Ease::backOut);
        tween(*coils[k], 0.2).rotation(0).ease(Ease::backOut);
        tween(*bands[k], 0.25).x(springs[k].band() / 100.0).ease(Ease::backOut);
    }
    cover2.setX(PLATE_REST);
    // The wait outlasts the longest tween, 0.25, so winding starts from bands that are back in
    // place.
    after(0.5, &TimingPuzzle::arm, 0);
}

void TimingPuzzle::unlock() {
    sound("LeverPulled");
    offTick(&TimingPuzzle::runSprings);
    stopSprings();
    main.unlockComplete();
}

}  // namespace tessark::room4
