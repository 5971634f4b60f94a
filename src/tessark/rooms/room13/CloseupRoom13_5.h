#pragma once

#include "tessark/Animation.h"
#include "tessark/rooms/Room13.h"
#include "tessark/rooms/room13/DigitsPuzzle2.h"
#include "tessark/rooms/room13/MechanicalPuzzle.h"
#include "tessark/rooms/room13/SparklingCloseup.h"

namespace tessark::room13 {

/// The safe in the table: a code opens its first door and a magnet its second.
class CloseupRoom13_5 : public SparklingCloseup {
public:
    CloseupRoom13_5() : SparklingCloseup("CloseupRoom13_5") {
        updateDigits({});
        onPress(tableBtn, [this] { showPanel(digitsPuzzle2); });
    }

    /// The wheels of the lock read the same in the scene's table as here.
    void updateDigits(const DigitsPuzzle2::Combo& digits) {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            nums[i]->gotoAndStop(digits[i] + 1);
            scene().tableDigits[i]->gotoAndStop(digits[i] + 1);
        }
    }

    void digitsPuzzle2Complete() {
        sound("DoorOpen");
        hide(*digitsPuzzle2, scene().tableTop);
        Animation::fadeOut(child("safeDoor1"));
        show(child("safeDoor1Open"), scene().child("tableTopOpen"));
        nextPress(tableBtn, [this] { showPanel(mechPuzzle); });
    }

    void mechanicalPuzzleComplete() {
        sound("Click");
        hide(*mechPuzzle, child("safeDoor2"), scene().child("tableSafe"));
        show(child("safeDoor2Open"), scene().child("tableSafeOpen"));
        show(scene().child("tableCrank"));
        // The gilding around the tray stops glinting once there is nothing left in it to find.
        placeItem(tableBtn, "Room13Tool2", {580, 311},
                  {&child("tool2"), &scene().child("tableCrank"), &child("sparkle1"), &child("sparkle2"),
                   &child("sparkle5")});
    }

    // Null until they are first shown.
    DigitsPuzzle2* digitsPuzzle2 = nullptr;
    MechanicalPuzzle* mechPuzzle = nullptr;

private:
    template <class Panel>
    void showPanel(Panel*& panel) {
        if (!panel) panel = &addInner<Panel>(*this);
        openInner(*panel);
    }

    Clip& tableBtn = child("tableBtn");
    const std::vector<Clip*> nums = numbered("safeDoor1.nums", 4);
};

}  // namespace tessark::room13
