/*
 * Turns the handle's rotation into the bolt's travel and reports to the machine closeup once the
 * handle is almost at its stop.
 */
#include "tessark/rooms/room5/LockCloseup.h"

#include "tessark/rooms/room5/CloseupRoom5_4.h"

namespace tessark::room5 {

LockCloseup::LockCloseup(CloseupRoom5_4& host) : View("LockCloseup"), main(host) {
    turn.about(lever_btn).clockwiseOnly().stopsAt(-11, 39).onTurn(&LockCloseup::drawBolt);
    turn.movesOver(*this).endsOnLeave().whileHeld(&LockCloseup::testOpen).arm();
}

void LockCloseup::drawBolt(double step) {
    // Two units to the left for each degree: the full sweep from -11 to 39 draws the bolt 100
    // units.
    lever.moveBy({-2 * step, 0});
}

void LockCloseup::testOpen() {
    // One degree short of the stop at 39, so the handle needn't reach it exactly.
    if (handle.rotation() < 38) return;
    sound("DoorSciFi");
    turn.finish();
    after(0.5, [this] { main.unlockComplete(); });
}

}  // namespace tessark::room5
