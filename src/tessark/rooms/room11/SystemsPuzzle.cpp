/*
 * Plays a memory game on twelve covered cards. Opening a second cover schedules the judgement; a
 * matching pair is kept and lights its system, and another is covered again. The list of opened
 * covers also serves as the lock: while it holds two, presses are ignored, and clearPair empties
 * it once the slides have ended. When the sixth pair has been cleared, the cockpit is told.
 */
#include "tessark/rooms/room11/SystemsPuzzle.h"

#include <array>
#include "tessark/rooms/room11/CloseupRoom11_4.h"

namespace tessark::room11 {
namespace {

constexpr std::array puzzleFrames{1, 2, 3, 4, 5, 6, 3, 6, 5, 1, 4, 2};
constexpr int PAIRS = 6;

}  // namespace

SystemsPuzzle::SystemsPuzzle(CloseupRoom11_4& cockpit) : View("Room11SystemsPuzzle"), main(cockpit) {
    for (int index = 0; index < 2 * PAIRS; ++index) {
        cards[index]->child("s1").gotoAndStop(puzzleFrames[index]);
        onPress(*covers[index], &SystemsPuzzle::openCover, index);
    }
    bg3.show();
    for (Clip* needle : needles) needle->rotateBy(-50);
}

stage::Tween& SystemsPuzzle::slideIn(Clip& part, int index, double way) {
    // The first six places slide one way and the last six the other. The goal is reckoned from
    // where the part is now, so an earlier slide of it must have ended or it would settle out of
    // place.
    return tween(part, 0.3).x(part.x() + (index < PAIRS ? way : -way)).ease(Ease::backOut);
}

void SystemsPuzzle::openCover(int index) {
    // A second press on the open cover is ignored too, or a card would be paired with itself.
    if (opened.size() == 2 || (!opened.empty() && opened[0] == index)) return;
    sound("flashlight");
    slideIn(*covers[index], index, 90);
    opened.push_back(index);
    // The 0.7 seconds leave time to see the card and outlast the 0.3 second slide.
    if (opened.size() == 2) after(0.7, &SystemsPuzzle::judgePair);
}

void SystemsPuzzle::judgePair() {
    if (puzzleFrames[opened[0]] == puzzleFrames[opened[1]]) {
        keepPair();
    } else {
        closePair();
    }
}

void SystemsPuzzle::keepPair() {
    ++counter;
    // Frames count from 1 and the lists from 0: places 2 and 6 both show frame 3, which brings up
    // entry 2 of the needles, lights and links.
    const int system = puzzleFrames[opened[0]] - 1;
    tween(*needles[system], 0.5).rotation(needles[system]->rotation() + 100).ease(Ease::backOut);
    tween(*lights[system], 0.5).alpha(1).ease(Ease::backOut);
    tween(*links[system], 0.5).alpha(1);
    sound("ButtonPlastic");
    for (int index : opened) {
        offPress(*covers[index]);
        slideIn(*cards[index], index, 110);
        stage::Tween& slide = slideIn(*covers[index], index, 110);
        if (index == opened.back()) slide.then(&SystemsPuzzle::clearPair);
        // The cover is captured by itself because the list of opened places is emptied at 0.3
        // seconds, before this runs.
        after(0.35, [cover = covers[index]] { cover->hide(); });
    }
}

void SystemsPuzzle::closePair() {
    sound("flashlight");
    slideIn(*covers[opened[0]], opened[0], -90);
    slideIn(*covers[opened[1]], opened[1], -90).then(&SystemsPuzzle::clearPair);
}

void SystemsPuzzle::clearPair() {
    opened.clear();
    if (counter < PAIRS) return;
    sound("Servo2", 0.5);
    after(1, [this] { main.systemsPuzzleComplete(); });
}

}  // namespace tessark::room11
