/*
 * Takes the weights one at a time and answers each with movement of the whole crane. The first two
 * make it dip and come back to rest, in two chained sets of tweens. The third lifts the platform
 * for good, and the end of that lift makes the iron and the telescope available.
 */
#include "tessark/rooms/room15/CraneCloseup.h"

#include "tessark/rooms/Room15.h"
#include "tessark/rooms/room15/CloseupRoom15_1.h"

namespace tessark::room15 {

namespace {

constexpr struct {
    const char *item, *part;
} WEIGHTS[] = {{"Room15WSmall1", "weight_small1"}, {"Room15WSmall2", "weight_small2"}, {"Room15WBig", "weight_big"}};

}  // namespace

CraneCloseup::CraneCloseup(CloseupRoom15_1& host) : View("Room15CraneCloseup"), main(host) {
    onPress(weights_btn, &CraneCloseup::onWeightsTap);
}

void CraneCloseup::onWeightsTap() {
    // One press fits one weight at most, the first in the table that can be used. If none can,
    // nothing moves and the count stays as it was.
    for (const auto& [item, part] : WEIGHTS) {
        if (!useItem(item)) continue;
        sound("ImpactMetalCling");
        show(weights.child(part), main.child(part));
        return ++counter < std::ssize(WEIGHTS) ? startSwing() : lyftTelescpe();
    }
}

// These moves are relative, while bringUp goes to fixed coordinates, so the offsets of 50 do not
// add up from one weight to the next.
void CraneCloseup::startSwing() {
    tween(weights, 1).y(weights.y() + 50).then(&CraneCloseup::bringUp);
    tween(telescope, 1).y(telescope.y() - 50);
    tween(rope1, 1).y(rope1.y() + 50);
    tween(rope2, 1).position(rope2.position() + Point{50, 8});
    tween(rope3, 1).y(rope3.y() - 50);
}

void CraneCloseup::bringUp() {
    tween(telescope, 2.5).y(197);
    tween(weights, 2.5).y(258);
    tween(rope1, 2.5).y(-420);
    tween(rope2, 2.5).position({500, 95});
    tween(rope3, 2.5).y(-487);
}

// From the rest position that bringUp sets, the telescope rises by 100 (197 to 97) as the weights
// sink by 100 (258 to 358). All parts take 3.5 seconds, so the callback on the iron stands for the
// whole lift.
void CraneCloseup::lyftTelescpe() {
    offPress(weights_btn);
    tween(telescope, 3.5).y(97);
    tween(weights, 3.5).y(358);
    tween(rope1, 3.5).y(-320);
    tween(rope2, 3.5).position({568, 106});
    tween(rope3, 3.5).y(-587);
    tween(sharp_metal, 3.5).y(545).then(&CraneCloseup::onPlatformLyftComplete);
}

void CraneCloseup::onPlatformLyftComplete() {
    main.showPlatformLifted();
    placeItem(child("crane.metal_btn"), "Room15Iron", {395, 589},
              {&sharp_metal, &main.child("telescope.knife"), &scene().child("weights.knife")});
    onPress(child("crane.telescope_btn"), &CraneCloseup::onTelescopeTap);
}

}  // namespace tessark::room15
