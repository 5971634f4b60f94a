/*
 * Empties the water container through two strands of work. Presses on container_btn go from
 * pullGrass to fitPipe to drain, each step installing the next, while ground_btn sweeps the mud
 * away. They meet in drain, which does nothing until the last mud is gone. Changes are copied to
 * the corner closeup and the scene.
 */
#include "tessark/rooms/room1/ContainerCloseup.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room1.h"
#include "tessark/rooms/room1/CloseupRoom1_4.h"

namespace tessark::room1 {
namespace {

Room1& scene() {
    return *Room1::_instance;
}

CloseupRoom1_4& corner() {
    return scene().closeup<CloseupRoom1_4>();
}

}  // namespace

ContainerCloseup::ContainerCloseup(const stage::Layout& layout) : View(layout) {
    onPress(container_btn, &ContainerCloseup::pullGrass);
    onPress(ground_btn, &ContainerCloseup::sweep);
    placeCoin(coin2, {438, 608}, {&coin2});
}

void ContainerCloseup::pullGrass() {
    Animation::fadeIn(grass1, "Paper");
    Animation::fadeIn(grass2, "Paper");
    show(corner().grass1, corner().grass2);
    hide(scene().grass1, scene().grass2);
    nextPress(container_btn, &ContainerCloseup::fitPipe);
}

void ContainerCloseup::fitPipe() {
    if (!useItem("room1Pipe")) return;
    sound("Collect");
    show(lever_off, pipe, corner().pipe, scene().pipe2);
    nextPress(container_btn, &ContainerCloseup::drain);
}

void ContainerCloseup::sweep() {
    // The broom is only checked, not used up, as it is needed for every patch; it goes with the
    // last one.
    if (!selected("room1Broom")) return;
    Animation::fadeOut(*mud[swept], "Film");
    hide(*corner().mud[swept]);
    ++swept;
    if (!mudCleared()) return;
    removeItem("room1Broom");
    placeItem(ground_btn, "room1Handle", {868, 441}, {&handle});
}

void ContainerCloseup::drain() {
    if (!mudCleared()) return;
    offPress(container_btn);
    Animation::fadeOut(lever_off, "Water");
    for (Clip* fitted : {&corner().pipe, &scene().pipe2}) {
        hide(fitted->child("lever_off"));
        show(fitted->child("lever_on"));
    }
    show(water_draining);
    water_draining.setAlpha(0);
    tween(water_draining, 1.5).alpha(1);
    tween(water, 0.1).y(0).then(&ContainerCloseup::startSinking);
}

void ContainerCloseup::startSinking() {
    // The fading water must not catch presses meant for collect_btn, as the bowcutters can be
    // taken while it still sinks.
    water.setMouseEnabled(false);
    placeItem(collect_btn, "room1Bowcutters", {470, 127}, {&bowcutters});
    onTick(&ContainerCloseup::sink);
    // The delay lets the 1.5 second fade-in from drain end before this fade-out begins on the same
    // clip.
    tween(water_draining, 2).alpha(0).delay(2.5).then(&ContainerCloseup::drained);
}

void ContainerCloseup::sink() {
    // The water thins slowly at first, then runs out.
    constexpr double step = 1.0 / 256;
    water.moveBy({0, 0.4});
    ++timer;
    // From alpha 1, one step goes on ticks 3, 5, 7 and so on. The 52nd, on tick 105, leaves about
    // 0.797, and from that tick on the line below takes three steps every tick.
    if (timer > 1 && timer % 2 == 1 && water.alpha() > 0.8) water.setAlpha(water.alpha() - step);
    if (water.alpha() < 0.8) water.setAlpha(std::max(0.0, water.alpha() - 3 * step));
}

void ContainerCloseup::drained() {
    offTick(&ContainerCloseup::sink);
    hide(water, water_draining);
}

}  // namespace tessark::room1
