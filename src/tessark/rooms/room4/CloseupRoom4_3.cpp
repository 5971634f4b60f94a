/*
 * Leads from the closed suitcase to the spring panel, then to the paper and the coin in the metal
 * box. The panel reports back through coverOpened and unlockComplete, and the second opens the box
 * after half a second.
 */
#include "tessark/rooms/room4/CloseupRoom4_3.h"

#include "tessark/Animation.h"
#include "tessark/rooms/Room4.h"

namespace tessark::room4 {

CloseupRoom4_3::CloseupRoom4_3() : Closeup("CloseupRoom4_3") {
    onPress(suitcase_button, &CloseupRoom4_3::openSuitcase);
}

void CloseupRoom4_3::openSuitcase() {
    Room4& room = *Room4::_instance;
    Animation::fadeOut(suitcase_closed, "Fabric2");
    hide(room.suitcase_closed);
    show(suitcase_open, metal_box_closed, puzzle_closed, room.suitcase_open, room.metal_box_closed);
    nextPress(suitcase_button, &CloseupRoom4_3::showPanel);
}

void CloseupRoom4_3::showPanel() {
    // The panel is built once and kept, so reopening it finds it as it was left.
    if (!timingPzl) timingPzl = &addInner<TimingPuzzle>(*this);
    openInner(*timingPzl);
}

void CloseupRoom4_3::coverOpened() {
    hide(puzzle_closed);
    show(puzzle_open);
}

void CloseupRoom4_3::unlockComplete() {
    after(0.5, &CloseupRoom4_3::openBox);
}

void CloseupRoom4_3::openBox() {
    Room4& room = *Room4::_instance;
    Animation::fadeOut(metal_box_closed, "MetalHatch2");
    // timingPzl is set by now, since the panel itself asked for the unlocking. Hiding the
    // suitcase's button closes the way back to it.
    hide(metal_box_closed, room.metal_box_closed, *timingPzl, puzzle_open, puzzle_closed, suitcase_button);
    show(metal_box_open, room.metal_box_open);
    onPress(paper_btn, &CloseupRoom4_3::takePaper);
}

void CloseupRoom4_3::takePaper() {
    sound("Paper");
    hide(paper_sheet);
    // The button that took the paper now serves the coin.
    placeCoin(paper_btn, {784, 395}, {&coin3, &paper_btn});
}

}  // namespace tessark::room4
