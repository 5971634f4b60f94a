/*
 * Follows the injector along its rail until it is deep enough, then ends the slide, lets the sap
 * appear and offers the injector to the player. The cactus closeup is told last, once the injector
 * has been taken.
 */
#include "tessark/rooms/room14/InjectionCloseup.h"

#include "tessark/GeneralDisabler.h"
#include "tessark/rooms/room14/CactusCloseup.h"

namespace tessark::room14 {

InjectionCloseup::InjectionCloseup(CactusCloseup& host) : View("InjectionCloseup"), main(host) {
    child<GeneralDisabler>("disabler").activate();
    push.endsOver(injector).whileHeld(&InjectionCloseup::checkDepth).arm();
}

void InjectionCloseup::checkDepth() {
    // The rail runs from 125 to 270, so the player pushes past 240 and the tween below covers the
    // rest.
    if (injector.x() <= 240) return;
    sound("Squish");
    push.finish();
    tween(sap, 0.5).alpha(1);
    tween(injector, 0.5).x(270).then(&InjectionCloseup::takeInjector);
}

void InjectionCloseup::takeInjector() {
    if (!giveItem("Room14InjectorFull", {502, 315})) {
        onPress(injector, &InjectionCloseup::takeInjector);  // it waits until the player has room for it
        return;
    }
    hide(holder, injector_base);
    main.acidCollected();
}

}  // namespace tessark::room14
