/*
 * Picks weighted random inputs and sends them to the driver, mostly at nodes that listen for
 * presses or clicks. When the play has strayed from the level it is usually led back. The choices
 * come from one seeded generator, so adding, dropping or reordering a draw changes what follows in
 * a run.
 */
#include "support/Monkey.h"

#include "stage/Stage.h"

namespace test {

using stage::Point;

void Monkey::run(int inputs) {
    // The counter is a member because gesture() advances it too, once for each move; a run may
    // thus overshoot its number slightly.
    for (inputs_ = 0; inputs_ < inputs; ++inputs_) {
        act();
        // A few blind presses in the menus, but most of the time belongs to the level.
        if (play_.status().screen != "Game" && below(3) != 0) returnToLevel();
    }
    play_.release();
    returnToLevel();
}

// The bounds are cumulative percentages: 45 for taps, 30 for gestures, and the last 6 for waiting
// up to 89 ticks.
void Monkey::act() {
    const int roll = below(100);
    if (roll < 45) return play_.tap(liveSpot());
    if (roll < 75) return gesture(liveSpot());
    if (roll < 80) return play_.tap(anySpot());
    if (roll < 83) return play_.down(liveSpot());
    if (roll < 86) return play_.move(anySpot());
    if (roll < 88) return play_.up(anySpot());
    if (roll < 90) return play_.leave();
    if (roll < 92) return play_.setActive(below(2) == 0);
    if (roll < 94) return play_.key();
    play_.ticks(below(90));
}

void Monkey::gesture(Point from) {
    play_.down(from);
    // A third of the gestures run straight; the others turn by up to 30 degrees at each move,
    // which traces arcs.
    const stage::Matrix bend = stage::Matrix::rotation(below(3) == 0 ? 0 : below(61) - 30);
    Point step = stage::Matrix::rotation(45 * below(8)) * Point{2.0 + below(50), 0};
    for (int moves = below(14); moves > 0; --moves, ++inputs_) {
        play_.move(play_.pointer() + step);
        step = bend * step;
        if (below(100) == 0) play_.key();
    }
    play_.release();
}

void Monkey::returnToLevel() {
    // If four presses do not lead back, or the level has changed, the level is started anew.
    for (int presses = 0; presses < 4 && play_.status().level == level_ && play_.status().screen != "Game"; ++presses) {
        play_.key();
    }
    if (play_.status().screen != "Game" || play_.status().level != level_) play_.level(level_);
}

Point Monkey::liveSpot() {
    std::vector<stage::Node*> controls;
    playtest::forEachNode(play_.stage().root(), [&](stage::Node& node) {
        if ((node.hears(stage::Pointer::down) || node.hears(stage::Pointer::click)) && node.onScreen()) {
            controls.push_back(&node);
        }
    });
    for (int tries = 0; tries < 12 && !controls.empty(); ++tries) {
        stage::Node& control = *controls[below(static_cast<int>(controls.size()))];
        const bool leadsAway =
            control.name() == "BackButton" || control.name() == "options" || control.name() == "menuBtn";
        // Controls that leave the level are passed over two times in three.
        if (leadsAway && below(3) != 0) continue;
        const std::vector<Point> spots = play_.spotsOn(control, 4);
        if (!spots.empty()) return spots[below(static_cast<int>(spots.size()))];
    }
    return anySpot();
}

Point Monkey::anySpot() {
    return {1.0 * below(play_.system.screen.width), 1.0 * below(play_.system.screen.height)};
}

}  // namespace test
