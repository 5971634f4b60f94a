/*
 * Mixes the acid in stages: three items are loaded, a first fill brings the sliders to their
 * starting places, and the sliders are then dragged until their steps match the mix. Loading and
 * completion change this view, the lab and the doorway together, so that the three agree. A drag
 * passes from startSliderDrag through updateDrag to endSliderDrag, and its flag stays set until
 * the snap has landed and snapComplete compares the steps. On each tick, update eases the gauges
 * towards the sliders while the view is visible.
 */
#include "tessark/rooms/room14/MixingPuzzle.h"

#include "tessark/GeneralDisabler.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/room14/CloseupRoom14_1.h"

namespace tessark::room14 {

namespace {

constexpr Notches SCALE{.spacing = 9, .first = 495};
constexpr double SCALE_LENGTH = 180;
// Step n lies at 495 + 9n, so the last slider can go to 666, one step short of the scale's full
// 180.
constexpr int LAST_STEP = 19;
constexpr std::array RIGHT_MIX{3, 11, 13};
constexpr double MAX_ROTATION = 200;
constexpr double EASING = 6;
constexpr int GREEN = 3;

// Holds a gauge back more as its angle grows: 50 becomes 48.25, and 150 becomes 133.5.
double getRotationCoefficient(double angle) {
    return angle > 100 ? 0.89 : angle > 60 ? 0.91 : 0.965;
}

}  // namespace

MixingPuzzle::MixingPuzzle(LabCloseup& host, CloseupRoom14_1& doorway)
    : View("MixingPuzzle"), main(host), doors(doorway) {
    child<GeneralDisabler>("disabler").activate();
    onStage(Pointer::move, &MixingPuzzle::updateDrag);
    onStage(Pointer::up, &MixingPuzzle::endSliderDrag);
    onPress(machine_btn, &MixingPuzzle::loadSelectedItem);
    onPress(b1, &MixingPuzzle::initialFill);
    onPress(b2, [] { sound("Deny"); });
    onTick(&MixingPuzzle::update);
    // Gives gauges and needles their zero position at once, since update leaves them alone while
    // the view is hidden.
    updateColors();
}

bool MixingPuzzle::loadSelectedItem() {
    if (useItem("Room14Bottles")) {
        show(bottles, main.tubes_machine, doors.bottles_machine);
    } else if (useItem("Room14CupEmpty")) {
        show(empty_cup, main.cup_empty2, doors.cup_empty);
    } else if (useItem("Room14BottleFull")) {
        show(acid_bottle, main.acid_tube_full, doors.acid_bottle_full);
    } else {
        return false;
    }
    sound("Whoosh");
    return true;
}

void MixingPuzzle::initialFill() {
    // The visibility of the three clips is the record of what has been loaded.
    if (!bottles.visible() || !empty_cup.visible() || !acid_bottle.visible()) return sound("Deny");
    sound("flashlight");
    offPress(b1);
    tween(initProgress, 1.2)
        .to(1)
        .ease(Ease::quadInOut)
        .onUpdate(&MixingPuzzle::updateInitialProgress)
        .then(&MixingPuzzle::initialFillComplete);
}

void MixingPuzzle::updateInitialProgress() {
    // The fill ends at 540, 585 and 630, which are steps 5, 10 and 15. It leaves sliderPositions
    // alone, but none of these steps belongs to the right mix, so all three sliders have to be
    // dragged anyway.
    for (int i = 0; i < 3; ++i) sliders[i]->setX(SCALE.first + SCALE_LENGTH * 0.25 * (i + 1) * initProgress);
}

void MixingPuzzle::initialFillComplete() {
    for (int i = 0; i < 3; ++i) onPress(*sliders[i], &MixingPuzzle::startSliderDrag, i);
}

void MixingPuzzle::update() {
    if (!visible()) return;
    for (int i = 0; i <= GREEN; ++i) {
        const double value = i == GREEN ? initProgress : (sliders[i]->x() - SCALE.first) / SCALE_LENGTH;
        // Closes a sixth of the gap on each tick: on the way from 0 to 0.6 the value goes to 0.1
        // and then to about 0.18.
        sliderRealValues[i] += (value - sliderRealValues[i]) / EASING;
    }
    updateColors();
}

void MixingPuzzle::updateColors() {
    for (int i = 0; i < GREEN; ++i) {
        const double angle = MAX_ROTATION * sliderRealValues[i];
        gauges[i]->setRotation(angle * getRotationCoefficient(angle) + 180);
        needles[i]->setRotation(angle - 100);
    }
    gauges[GREEN]->setRotation(MAX_ROTATION * sliderRealValues[GREEN] + 180);
}

void MixingPuzzle::startSliderDrag(int index) {
    // This also refuses a press while the last slider is still snapping, or that snap's end would
    // cut the new drag short.
    if (dragging) return;
    dragging = true;
    sliderIndex = index;
    referenceX = mouseX();
}

void MixingPuzzle::updateDrag() {
    if (!dragging) return;
    // A pointer that goes from 100 to 102.7 moves the slider by 2 and leaves the reference at 102.
    const double way = std::trunc(mouseX() - referenceX);
    referenceX += way;  // the fraction is kept, or a slow drag on a large screen would go nowhere

    // A slider stays a step away from its neighbours.
    const double lowest = sliderIndex == 0 ? SCALE.first : sliders[sliderIndex - 1]->x() + SCALE.spacing;
    const double highest = sliderIndex == 2 ? SCALE.at(LAST_STEP) : sliders[sliderIndex + 1]->x() - SCALE.spacing;
    Clip& slider = *sliders[sliderIndex];
    // The reference has moved on even if the slider is stopped at a limit, so it follows as soon
    // as the pointer turns back.
    slider.setX(std::clamp(slider.x() + way, lowest, highest));
}

void MixingPuzzle::endSliderDrag() {
    if (!dragging) return;
    Clip& slider = *sliders[sliderIndex];
    const int step = sliderPositions[sliderIndex] = SCALE.nearest(slider.x());
    tween(slider, 0.2).x(SCALE.at(step)).ease(Ease::quadIn).then(&MixingPuzzle::snapComplete);
}

void MixingPuzzle::snapComplete() {
    dragging = false;
    if (sliderPositions != RIGHT_MIX) return;
    sound("Insert");
    // Until now b2 has answered with a refusal; from here on it starts the pouring, and the
    // sliders and gauges are frozen.
    nextPress(b2, &MixingPuzzle::puzzleComplete);
    offTick(&MixingPuzzle::update);
    for (Clip* slider : sliders) offPress(*slider);
}

void MixingPuzzle::puzzleComplete() {
    sound("Water");
    offPress(b2);
    // The flow takes 1.5 seconds to appear, waits 0.5 and fades for 3, so the cup can be taken
    // after 5 seconds, when the acid, done at 3.3, has stopped rising.
    tween(flow, 1.5).alpha(1).then(&MixingPuzzle::removeFlow);
    tween(acid, 3).y(330).delay(0.3);
    hide(doors.cup_empty, main.cup_empty2);
    show(doors.cup_full, doors.machine_end_state, main.cup_full, main.mixing_complete);
    // The tubes and the bottle are poured out, and every view of the machine shows it so.
    hide(bottles, acid_bottle, main.tubes_machine, main.acid_tube_full, main.child("mixer_idle"));
    hide(doors.bottles_machine, doors.acid_bottle_full, doors.child("mixer_idle"));
    show(child("bottles_spent"), child("acid_bottle_spent"));
}

void MixingPuzzle::removeFlow() {
    tween(flow, 3).alpha(0).delay(0.5).then(&MixingPuzzle::collectAcidBottle);
}

void MixingPuzzle::collectAcidBottle() {
    // The button that took the items for loading now hands over the full cup.
    placeItem(machine_btn, "Room14CupFull", {628, 349}, {&acid, &empty_cup, &doors.cup_full, &main.cup_full});
}

}  // namespace tessark::room14
