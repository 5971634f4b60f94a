/*
 * Plays one box from its plan: the lid gives way to sixteen switches, and each switch compares the
 * whole row of lights with the plan. A match slides the pane aside and frees the bracket.
 */
#include "tessark/rooms/room6/BoxCloseup.h"

namespace tessark::room6 {

// The plan is kept by reference and must outlive the box.
BoxCloseup::BoxCloseup(const BoxPlan& boxPlan) : Closeup(boxPlan.asset), plan(boxPlan) {
    onPress(cover, &BoxCloseup::openLid);
}

void BoxCloseup::openLid() {
    sound("snapWood");
    show(bg);
    hide(cover);
    for (int i = 0; i < LIGHTS; ++i) onPress(*buttons[i], &BoxCloseup::switchLight, lights[i]);
}

void BoxCloseup::switchLight(Clip* light) {
    sound("UICLICK");
    light->setVisible(!light->visible());
    if (pattern() == plan.pattern) unlock();
}

std::uint16_t BoxCloseup::pattern() const {
    unsigned bits = 0;
    // Each light pushes the earlier ones up a bit, so the first ends highest: with only the first
    // and last lit the result is 0x8001.
    for (const Clip* light : lights) bits = bits << 1 | light->visible();
    return static_cast<std::uint16_t>(bits);
}

void BoxCloseup::unlock() {
    sound("SnapClean");
    // Without the buttons the solved pattern can't be switched again.
    for (int i = 0; i < LIGHTS; ++i) hide(*lights[i], *buttons[i]);
    tween(crystal_cover, 0.4).x(crystal_cover.x() - 508);
    onPress(bracket, &BoxCloseup::takeBracket);
}

/// The box leaves the inventory first, so there is always a slot for the bracket.
void BoxCloseup::takeBracket() {
    hide(bracket);
    removeItem(plan.item);
    giveItem(plan.bracketItem, {601, 412});
}

}  // namespace tessark::room6
