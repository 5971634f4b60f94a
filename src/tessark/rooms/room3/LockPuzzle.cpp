/*
 * Toggles lines at a touch and compares the drawing with the figures still to be found. A match
 * lights a lamp and wipes the lines; the last one reports to the closeup.
 */
#include "tessark/rooms/room3/LockPuzzle.h"

#include "tessark/rooms/room3/CloseupRoom3_4.h"

namespace tessark::room3 {

LockPuzzle::LockPuzzle(CloseupRoom3_4& postBoxes) : View("Room3LockPuzzle"), host(postBoxes) {
    for (std::size_t i = 0; i < lines.size(); ++i) onPress(*hotspots[i], &LockPuzzle::onLineClick, lines[i]);
}

void LockPuzzle::onLineClick(Clip* line) {
    sound("flashlight");
    line->setVisible(!line->visible());
    checkCombinations();
}

LockPuzzle::Figure LockPuzzle::drawnFigure() const {
    Figure figure;
    // Numbers start at 1, as in the figures' tables.
    for (int number = 1; const Clip* line : lines) {
        if (line->visible()) figure.insert(number);
        ++number;
    }
    return figure;
}

void LockPuzzle::checkCombinations() {
    // The match is exact, so one extra line spoils it. Erasing a figure means that drawing it
    // again counts for nothing.
    if (combinations.erase(drawnFigure()) == 0) return;
    sound("UI_distinct");
    show(*lights[countComplete++]);
    after(0.3, &LockPuzzle::resetLights);
    if (combinations.empty()) puzzleComplete();
}

void LockPuzzle::resetLights() {
    for (Clip* line : lines) line->hide();
}

void LockPuzzle::puzzleComplete() {
    for (Clip* hotspot : hotspots) offPress(*hotspot);
    after(0.3, [this] { host.postUnlockPuzzleComplete(); });
}

}  // namespace tessark::room3
