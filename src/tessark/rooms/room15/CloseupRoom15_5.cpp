/*
 * Moves blocks between a fixed column and a slider that travels up and down beside it, until the
 * slider holds them in the right order. A block's place is a side and an index, and the slider's
 * row decides which cells face each other. Grabs pass a drag to the move methods and its release
 * to the snap methods; the drop of a block also runs the check.
 */
#include "tessark/rooms/room15/CloseupRoom15_5.h"

#include "tessark/controls/Snap.h"
#include "tessark/rooms/Room15.h"
#include "tessark/rooms/room15/CloseupRoom15_3.h"

namespace tessark::room15 {

namespace {

constexpr double COLUMN_X = 424;
constexpr Notches ROWS{.spacing = 121, .first = 75};
constexpr int CELLS = 3;

}  // namespace

CloseupRoom15_5::CloseupRoom15_5() : Closeup("CloseupRoom15_5") {
    grabs.emplace_back(*this, child("slider.carriage"))
        .onlyIf([this] { return !dragging(); })
        .sounds("flashlight")
        .onStart([this] { stage::killTweensOf(slider); })
        .onMove(&CloseupRoom15_5::moveSlider)
        .onEnd(&CloseupRoom15_5::snapToGrid);
    // A block can be taken while nothing else is held and the cell facing it is free, so the
    // slider's row cannot change during the drag.
    for (Block& block : items) {
        grabs.emplace_back(*this, block.part)
            .onlyIf([this, &block] { return !dragging() && isFree(beside(block.place)); })
            .sounds("", "KeyLocking")
            .onMove(&CloseupRoom15_5::moveItem, &block)
            .onEnd(&CloseupRoom15_5::snapItemToGrid, &block);
        setItemAt(block, block.place);
    }
    for (Grab& grab : grabs) grab.movesOver(*this).endsOverShell().arm();
}

CloseupRoom15_5::Place CloseupRoom15_5::beside(Place place) const {
    // With the slider at row 2, its cell 1 faces row 3 of the column, while row 0 of the column
    // gives cell -2, which isFree turns down.
    return {!place.inSlider, place.index + (place.inSlider ? sliderPosition : -sliderPosition)};
}

bool CloseupRoom15_5::isFree(Place place) const {
    if (place.inSlider && (place.index < 0 || place.index >= CELLS)) return false;
    return std::ranges::count(items, place, &Block::place) == 0;
}

bool CloseupRoom15_5::dragging() const {
    return std::ranges::any_of(grabs, &Grab::held);
}

void CloseupRoom15_5::moveSlider(Point way) {
    slider.setY(std::clamp(slider.y() + way.y, ROWS.at(0), ROWS.at(2)));
}

void CloseupRoom15_5::snapToGrid() {
    // The row changes before the tween ends, so beside already reckons with where the slider is
    // going.
    sliderPosition = ROWS.nearest(slider.y());
    tween(slider, 0.4).y(ROWS.at(sliderPosition));
}

void CloseupRoom15_5::moveItem(Block* block, Point way) {
    const double x = block->part.x() + std::trunc(way.x);
    // A block in the slider is placed relative to it, so it rests at 0 and moves left; in the
    // column it rests at 424 and moves right.
    block->part.setX(block->place.inSlider ? std::clamp(x, -112.0, 0.0) : std::clamp(x, COLUMN_X, 538.0));
}

void CloseupRoom15_5::snapItemToGrid(Block* block) {
    // About half the way decides: from the slider, a block let go at -70 crosses over and one at
    // -50 returns.
    const bool across = block->place.inSlider ? block->part.x() <= -60 : block->part.x() >= 474;
    setItemAt(*block, across ? beside(block->place) : block->place);
    checkForComplete();
}

void CloseupRoom15_5::setItemAt(Block& block, Place place) {
    block.place = place;
    if (place.inSlider) {
        slider.addChild(block.part);
        block.part.moveTo({0, ROWS.spacing * place.index});
    } else {
        addChild(block.part);
        block.part.moveTo({COLUMN_X, ROWS.at(place.index)});
    }
}

void CloseupRoom15_5::checkForComplete() {
    for (int cell = 0; cell < CELLS; ++cell) {
        // The order is reversed: cell 0 must hold items[2], cell 1 items[1] and cell 2 items[0].
        // The slider's row does not matter here; it just sets how low the scene draws the shaft,
        // such as 50 for row 2.
        if (items[CELLS - 1 - cell].place != Place{true, cell}) return;
    }
    scene().closeup<CloseupRoom15_3>().schaftPuzzleComplete = true;
    constexpr double SCENE_ROW = 25;  ///< the scene draws the shaft at a fifth of its size
    scene().shaft_solved.setY(scene().shaft_solved.y() + SCENE_ROW * sliderPosition);
    hide(scene().shaft_start);
    show(scene().shaft_solved);
    for (Grab& grab : grabs) grab.finish();
    after(0.5, &CloseupRoom15_5::removeSelf);
}

void CloseupRoom15_5::removeSelf() {
    sound("LeverPulled");
    if (parent()) scene().goBack();  // a quick player may be somewhere else by now
    scene().disableCloseup(5);
}

}  // namespace tessark::room15
