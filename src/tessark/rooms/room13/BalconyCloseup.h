#pragma once

#include "tessark/controls/View.h"

namespace tessark::room13 {

/// The balcony's tea table, where the fountain's tool was left.
class TableCloseup : public View {
public:
    explicit TableCloseup(Node& toolOnBalcony) : View("Room13TableCloseup") {
        placeItem(child("toolBtn"), "Room13Tool1", {477, 445}, {&child("tool1"), &toolOnBalcony});
    }
};

/// The locksmith's drawing of the pin lock as it stands when open.
class HintPopup : public View {
public:
    HintPopup() : View("Room13HintPopup") {}
};

class BalconyCloseup : public View {
public:
    BalconyCloseup() : View("Room13BalconyCloseup") {
        onPress(child("tableBtn"), [this] { openInner(tableCloseup); });
        onPress(child("hintBtn"), [this] { openInner(hintPopup); });
        placeCoin(child("coin2Btn"), {333, 324}, {&child("coin2")});
    }

    TableCloseup& tableCloseup = addInner<TableCloseup>(child("tool1"));
    HintPopup& hintPopup = addInner<HintPopup>();
};

}  // namespace tessark::room13
