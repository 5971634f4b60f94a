#include "tessark/rooms/room4/CloseupRoom4_4.h"

#include "tessark/rooms/Room4.h"

namespace tessark::room4 {

namespace {

constexpr double CELL = 125;
constexpr Point WINDOW{593, 344};
/// How far a dial's pointer steps for each cell that the cabinet runs. The pointer reads the cell in the window, so it
/// moves the other way from the cabinet: left to right over the columns, top to bottom over the rows.
constexpr double MARK_STEP = 20;

/// Each handle runs the cabinet out and back again: the column or row in the window at each of its four positions.
constexpr std::array CELL_AT{0, 1, 2, 1};

}  // namespace

CloseupRoom4_4::CloseupRoom4_4() : Closeup("CloseupRoom4_4") {
    onPress(btn1, &CloseupRoom4_4::moveAcross);
    onPress(btn2, &CloseupRoom4_4::moveUpOrDown);
}

void CloseupRoom4_4::moveAcross() {
    if (isTweening(cabinet)) return;
    horizontalPosition = (horizontalPosition + 1) % 4;
    pull(handle1, -90);
}

void CloseupRoom4_4::moveUpOrDown() {
    if (isTweening(cabinet)) return;
    verticalPosition = (verticalPosition + 1) % 4;
    pull(handle2, 90);
}

void CloseupRoom4_4::pull(Clip& handle, double degrees) {
    sound("WoodCreak");
    tween(handle, 0.5).rotation(degrees).then([this, &handle] { tween(handle, 1).rotation(0).ease(Ease::backOut); });
    tween(cabinet, 0.5).position(destination());
    tween(mark1, 0.5).position(mark1Home + Point{MARK_STEP * CELL_AT[horizontalPosition], 0});
    tween(mark2, 0.5).position(mark2Home + Point{0, MARK_STEP * CELL_AT[verticalPosition]});
    Room4::_instance->cabinet.moveTo(destination());
    offerWhatIsInTheWindow();
}

Point CloseupRoom4_4::destination() const {
    return home - Point{CELL * CELL_AT[horizontalPosition], CELL * CELL_AT[verticalPosition]};
}

void CloseupRoom4_4::offerWhatIsInTheWindow() {
    Room4& room = *Room4::_instance;
    const int column = CELL_AT[horizontalPosition];
    const int row = CELL_AT[verticalPosition];

    room.coin1.setVisible(column == 1 && row == 2 && coin1.visible());
    room.screw.setVisible(column == 2 && row == 1 && screw.visible());

    offPress(btn3);
    if (room.coin1.visible()) placeCoin(btn3, WINDOW, {&coin1, &room.coin1});
    if (room.screw.visible()) placeItem(btn3, "room4Screw", WINDOW, {&screw, &room.screw});
}

}  // namespace tessark::room4
