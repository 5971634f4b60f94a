/*
 * Lets the player drag two curtains open, and raises the exit door as the winch turns. The exit
 * button works only after doorIsOpen.
 */
#include "tessark/rooms/room10/CloseupRoom10_3.h"

#include "tessark/rooms/Room10.h"

namespace tessark::room10 {

CloseupRoom10_3::CloseupRoom10_3() : Closeup("CloseupRoom10_3") {
    Room10& room = *Room10::_instance;
    for (auto [curtain, inScene] : {std::pair{&curtain1, &room.curtain1}, {&curtain2, &room.curtain2}}) {
        curtain->slide.sounds("Click", "Click").onMove(&CloseupRoom10_3::pullCurtain, curtain, inScene).arm();
    }
    controlMechanism.setX(250);
    onPress(child("mechanism_btn"), [this] { openInner(controlMechanism); });
}

void CloseupRoom10_3::pullCurtain(Curtain* curtain, Clip* inScene, Point way) {
    Node& cloth = curtain->slide.part;
    cloth.setScale(cloth.scaleX() + 0.001 * way.x, cloth.scaleY());
    // The same test serves both sides: curtain1 has openX -150 below mark 20 and must pass it
    // leftwards, curtain2 has 1379 above 1191 and must pass it rightwards.
    const bool opensLeft = curtain->openX < curtain->mark;
    if (opensLeft ? cloth.x() >= curtain->mark : cloth.x() <= curtain->mark) return;

    sound("FabricLong");
    curtain->slide.finish();
    tween(cloth, 1).x(curtain->openX).scaleX(0.8);
    inScene->hide();
}

void CloseupRoom10_3::updateDoor(double progress) {
    // Set from the total, not added up: at 360 degrees y is 86 - 59.76 = 26.24.
    door.setY(86 - 0.166 * progress);
    Room10::_instance->door_closed.setY(284 - 0.055 * progress);
}

void CloseupRoom10_3::doorIsOpen() {
    exitBtn.show();
    onPress(exitBtn, &CloseupRoom10_3::leave);
}

void CloseupRoom10_3::leave() {
    // A second press must not call roomReady again.
    offPress(exitBtn);
    Room10::_instance->roomReady();
}

}  // namespace tessark::room10
