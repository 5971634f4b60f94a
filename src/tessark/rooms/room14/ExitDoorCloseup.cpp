/*
 * A press on the door does nothing unless useItem accepts the full cup; then the acid fades in and
 * the host closeup learns of it through acidUsed.
 */
#include "tessark/rooms/room14/ExitDoorCloseup.h"

#include "tessark/Animation.h"
#include "tessark/rooms/room14/CloseupRoom14_1.h"

namespace tessark::room14 {

ExitDoorCloseup::ExitDoorCloseup(CloseupRoom14_1& host) : View("ExitDoorCloseup"), main(host) {
    onPress(door_btn, &ExitDoorCloseup::pourAcid);
}

void ExitDoorCloseup::pourAcid() {
    if (!useItem("Room14CupFull")) return;
    sound("Water");
    Animation::fadeIn(acid);
    main.acidUsed();
}

}  // namespace tessark::room14
