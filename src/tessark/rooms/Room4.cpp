/*
 * Sets up scene 4 with its five closeups and leaves nearly all behaviour to Level. Its own part is
 * to name the two puzzle panels that can be hidden while the closeup under them stays open.
 */
#include "tessark/rooms/Room4.h"

#include "tessark/rooms/room4/CloseupRoom4_1.h"
#include "tessark/rooms/room4/CloseupRoom4_2.h"
#include "tessark/rooms/room4/CloseupRoom4_3.h"
#include "tessark/rooms/room4/CloseupRoom4_4.h"
#include "tessark/rooms/room4/CloseupRoom4_5.h"

namespace tessark {

using namespace room4;

void Room4::registerClasses(stage::Registry& classes) {
    registerLevel<Room4, CloseupRoom4_1, CloseupRoom4_2, CloseupRoom4_3, CloseupRoom4_4, CloseupRoom4_5>(classes, 4);
}

Room4::Room4() : Level(4, 5, 5) {
    _instance = this;
    init();
}

bool Room4::closeInnerView() {
    return hideFirstShown({closeup<CloseupRoom4_3>().timingPzl, &closeup<CloseupRoom4_5>().lockPzl});
}

}  // namespace tessark
