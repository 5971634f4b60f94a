/*
 * Takes the clock through three stages on one button: breaking the glass, fitting the hands, and
 * winding. The winding control is set up at once but armed only when both hands are on.
 */
#include "tessark/rooms/room2/CloseupRoom2_4.h"

namespace tessark::room2 {

CloseupRoom2_4::CloseupRoom2_4() : Closeup("CloseupRoom2_4") {
    onPress(clock_btn, &CloseupRoom2_4::breakGlass);
    winding.onTurn(&CloseupRoom2_4::driveHourHand).sounds("UICLICK", "UICLICK").movesOver(*this).endsOver(clock_btn);
}

void CloseupRoom2_4::breakGlass() {
    if (!selected("room2Rock")) return;
    sound("VaseBreak");
    if (window.visible()) {
        hide(window);
        show(cracked);
        return;
    }
    hide(cracked);
    show(broken);
    removeItem("room2Rock");
    nextPress(clock_btn, &CloseupRoom2_4::placeArrows);
}

// The hands may come in separate presses. Each press fits whichever can be used.
void CloseupRoom2_4::placeArrows() {
    placeArrow("Arrow1", arrow1);
    placeArrow("Arrow2", arrow2);
    if (arrow2.visible()) hide(shutter_plug);
    if (!arrow1.visible() || !arrow2.visible()) return;
    offPress(clock_btn);
    winding.arm();
}

void CloseupRoom2_4::placeArrow(const std::string& type, Node& arrow) {
    if (!useItem(type)) return;
    sound("Click");
    show(arrow);
}

void CloseupRoom2_4::driveHourHand(double minuteStep) {
    // A full turn of the minute hand moves this one by 360 / 12 = 30 degrees, one hour.
    arrow2.rotateBy(minuteStep / 12);
    shutter.setRotation(arrow2.rotation());
}

}  // namespace tessark::room2
