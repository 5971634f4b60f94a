/*
 * Lets the lever finish the room once the rope is cut and the compass is set, in either order;
 * before that, pressing it does nothing. The compass is an inner puzzle with a miniature in this
 * view, which is redrawn at the start, on closing and when the puzzle is solved.
 */
#include "tessark/rooms/room15/CloseupRoom15_4.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room15.h"

namespace tessark::room15 {

CloseupRoom15_4::CloseupRoom15_4() : Closeup("CloseupRoom15_4") {
    onPress(rope_btn, &CloseupRoom15_4::cutRope);
    onPress(compass_btn, &CloseupRoom15_4::showCompassPuzzle);
    onPress(lever_btn, &CloseupRoom15_4::room15Complete);
    compassPuzzleUpdate();
}

void CloseupRoom15_4::cutRope() {
    if (!useItem("Room15Iron")) return;
    sound("Film");
    ropeCut = true;
    Animation::fadeOut(child("rope"));
    Animation::fadeIn(child("rope_cut"));
    hide(scene().rope);
    offPress(rope_btn);
}

void CloseupRoom15_4::showCompassPuzzle() {
    compassPzl2.raise();
    openInner(compassPzl2);
}

bool CloseupRoom15_4::closeCompass() {
    if (!compassPzl2.visible()) return false;
    compassPuzzleUpdate();
    hide(compassPzl2);
    return true;
}

void CloseupRoom15_4::compassSet() {
    compassPuzzleComplete = true;
    compassPuzzleUpdate();
    offPress(compass_btn);
}

void CloseupRoom15_4::room15Complete() {
    if (!ropeCut || !compassPuzzleComplete) return;
    offPress(lever_btn);
    Animation::fadeOut(child("lever_off"));
    Animation::fadeIn(child("lever_on"));
    sound("LeverPulled");
    // The sky grows about the bow, at (820, 400), and stays a background that hides the tower's scene beneath.
    constexpr Point BOW{820, 400};
    constexpr double GROWTH = 1.3;
    // Shifting by (-246, -120) keeps the bow still while the picture grows from the origin: 820 x
    // 1.3 - 246 = 820, and 400 x 1.3 - 120 = 400.
    tween(child("bg"), 2.5).scale(GROWTH).position({BOW.x * (1 - GROWTH), BOW.y * (1 - GROWTH)});
    after(2, [] { scene().roomReady(false); });
}

}  // namespace tessark::room15
