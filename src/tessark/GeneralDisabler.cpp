/*
 * Rests on frame 2 until activate() switches it to frame 1 at half opacity.
 */
#include "tessark/GeneralDisabler.h"

namespace tessark {

GeneralDisabler::GeneralDisabler(const stage::Layout& layout) : Clip(layout) {
    gotoAndStop(2);
}

void GeneralDisabler::activate() {
    gotoAndStop(1);
    setAlpha(targetAlpha);
}

}  // namespace tessark
