/*
 * Plays a sequence of lights and then checks the player's presses against it. The state runs from
 * idle through demonstration and play to roundComplete, and back to idle through reset, until the
 * fourth win ends in puzzleComplete. Timed callbacks drive the demonstration, and one counter
 * serves as the place in the sequence for both showing and playing. Start does nothing until the
 * missing fuses are in.
 */
#include "tessark/rooms/room15/LightsPuzzle.h"

#include "tessark/Animation.h"
#include "tessark/rooms/room15/LightControlsCloseup.h"

namespace tessark::room15 {

namespace {

constexpr int ROUNDS = 4;
constexpr double SHOW_DELAY = 0.7, HIDE_DELAY = 0.5;
// Light numbers count from 1. Two neighbours in a sequence also name the line between them,
// smaller number first, so 8 then 3 needs a clip called line38.
const std::vector<int> COMBOS[ROUNDS] = {{1, 8, 3, 7}, {2, 6, 1, 5, 4}, {7, 3, 4, 5, 1, 8}, {6, 5, 1, 8, 7, 4, 3}};

}  // namespace

LightsPuzzle::LightsPuzzle(LightControlsCloseup& host) : View("Room15LightsPuzzle"), main(host) {
    onClick(startButton, &LightsPuzzle::startRound);
    onClick(fuseBtn, &LightsPuzzle::addFuses);
    onClick(denyBtn, [] { sound("Deny"); });
    for (int number = 1; Clip * light : lights) onClick(*light, &LightsPuzzle::lightPressed, number++);
}

const std::vector<int>& LightsPuzzle::currentCombo() const {
    return COMBOS[completeRounds];
}

Clip& LightsPuzzle::line(int from, int to) {
    return child("line" + std::to_string(std::min(from, to)) + std::to_string(std::max(from, to)));
}

void LightsPuzzle::setLight(int number, bool on) {
    if (on) sound("flashlight");
    lights[number - 1]->child("onState").setVisible(on);
    lights[number - 1]->child("offState").setVisible(!on);
}

void LightsPuzzle::addFuses() {
    if (!useItem("Room15Bulbs")) return sound("Deny");
    sound("Insert");
    numFuses = ROUNDS;
    show(*fuses[2], *fuses[3]);
    hide(denyBtn);
    main.showFuses();
    offClick(fuseBtn);
}

void LightsPuzzle::startRound() {
    if (state != State::idle || numFuses < ROUNDS) return;
    sound("ButtonPlastic");
    state = State::demonstration;
    count = 0;
    after(SHOW_DELAY, &LightsPuzzle::showNextLight);
    // The button may still be on its way up from reset, and that tween would pull against the one
    // below.
    stage::killTweensOf(startButton);
    tween(startButton, 0.2).y(130).ease(Ease::strongOut);
}

void LightsPuzzle::showNextLight() {
    setLight(currentCombo()[count], true);
    after(HIDE_DELAY, &LightsPuzzle::hideLight);
}

void LightsPuzzle::hideLight() {
    sound("flashlight");
    setLight(currentCombo()[count], false);
    // The counter moves on only after the light is out, because showing and hiding look up the
    // same entry. Presses count once the last light has gone dark.
    if (++count < currentCombo().size()) return after(SHOW_DELAY, &LightsPuzzle::showNextLight);
    state = State::play;
    count = 0;
}

void LightsPuzzle::lightPressed(int number) {
    if (state != State::play) return;
    sound("UI_distinct");
    const std::vector<int>& combo = currentCombo();
    // A second press on a light that is already lit is a miss too, since the counter has moved on
    // to the next number.
    if (number != combo[count]) return roundComplete(false);
    setLight(number, true);
    // The first light has no predecessor and draws no line. In the first round, pressing 1 and
    // then 8 fades in line18.
    if (count > 0) Animation::fadeIn(line(combo[count - 1], number));
    if (++count == combo.size()) roundComplete(true);
}

void LightsPuzzle::roundComplete(bool won) {
    // A miss starts again from the first sequence. After the fourth win this index is past the end
    // of COMBOS, and the final state keeps startRound from using it.
    completeRounds = won ? completeRounds + 1 : 0;
    updateFuses();
    if (completeRounds < ROUNDS) {
        state = State::roundComplete;
        after(1, &LightsPuzzle::reset);
    } else {
        state = State::puzzleComplete;
        after(0.5, [this] { main.lightsPuzzleComplete(); });
    }
}

void LightsPuzzle::updateFuses() {
    for (int i = 1; i <= ROUNDS; ++i) {
        Clip& lightOn = fuses[i - 1]->child("lightOn");
        const bool lit = i <= completeRounds;
        main.setLight(i, lit);
        if (lit) {
            sound("ButtonPlastic");
            // Fuses from earlier rounds are already showing and must not fade in again.
            if (!lightOn.visible()) Animation::fadeIn(lightOn);
        } else {
            hide(lightOn);
        }
    }
}

void LightsPuzzle::reset() {
    state = State::idle;
    // Lines are found by name, so any direct child whose name starts with "line" is hidden here.
    for (Node* part : children()) {
        if (part->name().starts_with("line")) part->hide();
    }
    for (int number = 1; number <= std::ssize(lights); ++number) setLight(number, false);
    tween(startButton, 0.2).y(80).ease(Ease::strongIn);
}

}  // namespace tessark::room15
