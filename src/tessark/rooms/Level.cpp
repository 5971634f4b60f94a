/*
 * Shows the room once it is set up, and lets inner views answer the back button before Room does.
 */
#include "tessark/rooms/Level.h"

namespace tessark {

void Level::init() {
    Room::init();
    showMe();
}

void Level::itemClicked(const stage::PointerEvent& press) {
    if (!over()) Room::itemClicked(press);
}

void Level::goBack() {
    sound("Click");
    if (!closeInnerView()) Room::goBack();
}

}  // namespace tessark
