/*
 * Plays the container as a handful of flags, changed by presses on its valves, pipe and door.
 * After a change, checkPressureStage() works out from the flags where the needles go, whether
 * steam leaks at the sides and whether the ball is due to burst. Delayed steps test the flags
 * again when they run, because the player may have changed them meanwhile. The buttons step
 * through their states by swapping handlers, and the closeup and the room are kept in step with
 * this view.
 */
#include "tessark/rooms/room10/PressurePuzzle.h"

#include "tessark/Animation.h"
#include "tessark/rooms/room10/CloseupRoom10_1.h"

namespace tessark::room10 {

// The room is bound from Room10::_instance, so the scene must exist before this view is built.
PressurePuzzle::PressurePuzzle(CloseupRoom10_1& host) : View("PressurePuzzle"), main(host), room(*Room10::_instance) {
    stopAllSteamAnimations();
    onPress(door_btn, &PressurePuzzle::openDoor);
    onPress(child("pipe_btn"), [this] { installPipe(); });
    onPress(valve1_btn, &PressurePuzzle::installValve);
    onPress(valve2_btn, &PressurePuzzle::closeValve2);
}

void PressurePuzzle::installValve() {
    if (!useItem("Room10Valve1")) return;
    sound("Whoosh");
    show(valve1, main.container.pressure_valve1, room.container.pressure_valve1);
    nextPress(valve1_btn, &PressurePuzzle::startPressure);
}

void PressurePuzzle::startPressure() {
    // A press with the pipe selected is spent on fitting it: the valve does not turn and its
    // handler stays.
    if (installPipe()) return;
    if (!doorClosed) return sound("LockSound");
    sound("MetalRotate");
    pressureOn = centerSteamActive = true;
    blow(steam_center1, 0.32, 0.5);
    checkPressureStage();
    tween(valve1, 0.4).rotation(360);
    nextPress(valve1_btn, &PressurePuzzle::stopPressure);
}

void PressurePuzzle::stopPressure() {
    if (installPipe()) return;
    // Must come before the flag is cleared, as resetArrow() sounds the escaping pressure only
    // while pressureOn is still true.
    resetArrow();
    sound("MetalRotate");
    pressureOn = centerSteamActive = sideSteamActive = false;
    tween(valve1, 0.4).rotation(-360);
    offPress(valve1_btn);
    // Once the ball has burst the valve gets no new handler, so the pressure cannot be turned on
    // again and the door stays free to open.
    if (!itemBroken) onPress(valve1_btn, &PressurePuzzle::startPressure);
}

void PressurePuzzle::closeValve2() {
    sound("MetalRotate");
    if (installPipe()) return;
    valve2Closed = true;
    nextPress(valve2_btn, &PressurePuzzle::openValve2);  // first, as full pressure locks the valve
    checkPressureStage();
    Animation::fadeIn(main.container.pressure_valve2_off);
    Animation::fadeIn(room.container.pressure_valve2_off);
    tween(valve2, 0.5).rotation(180);
    tween(valve_door, 0.5).y(146);
}

void PressurePuzzle::openValve2() {
    sound("MetalRotate");
    if (installPipe()) return;
    if (pressureOn) sound("PressureBalance");
    // Cleared before the stage is worked out, so that with the pressure on the needles fall back
    // to 120.
    valve2Closed = sideSteamActive = false;
    checkPressureStage();
    stopSideSteam();
    Animation::fadeOut(main.container.pressure_valve2_off);
    Animation::fadeOut(room.container.pressure_valve2_off);
    tween(valve2, 0.3).rotation(0);
    tween(valve_door, 0.5).y(62);
    nextPress(valve2_btn, &PressurePuzzle::closeValve2);
}

// Fitting the pipe works out the stage at once: with the pressure on and the second valve shut, it
// leads straight to the burst.
bool PressurePuzzle::installPipe() {
    if (!useItem("Room10Pipe")) return false;
    sound("Whoosh");
    pipeInstalled = true;
    checkPressureStage();
    sideSteamActive = false;
    show(child("pipe_installed"), main.container.pipe_installed, room.container.pipe_installed);
    return true;
}

void PressurePuzzle::openDoor() {
    sound("Click");
    if (installPipe()) return;
    if (pressureOn) return sound("LockSound");
    doorClosed = false;
    hide(door_closed, main.door_closed);
    Animation::fadeIn(door_open);
    show(main.door_open, room.container_door_open);
    // After the burst the door's button hands out the freed item, so the door can no longer be
    // shut.
    if (itemBroken) {
        placeItem(door_btn, "Room10Schaft", {612, 496},
                  {&item_free, &main.container.item_free, &room.container.item_free});
    } else {
        nextPress(door_btn, &PressurePuzzle::closeDoor);
    }
}

void PressurePuzzle::closeDoor() {
    sound("Click");
    // Placing the ball uses up the press. The door stays open and this handler stays on, so the
    // next press shuts it.
    if (useItem("Room10Ball")) return placeBall();
    doorClosed = true;
    Animation::fadeIn(door_closed);
    main.door_closed.show();
    hide(door_open, main.door_open, room.container_door_open);
    nextPress(door_btn, &PressurePuzzle::openDoor);
}

void PressurePuzzle::placeBall() {
    sound("Whoosh");
    show(item_placed, main.container.item_placed, room.container.item_placed);
}

void PressurePuzzle::breakBall() {
    // Runs 3.5 s after the last stage began, when the pressure may be off again or no ball may
    // have been placed. The placed ball is hidden by the burst, so a second call ends here too.
    if (!item_placed.visible() || !pressureOn) return;
    sound("VaseBreak");
    itemBroken = true;
    item_placed.hide();
    for (Clip* part : {&item_free, &ball_broken}) {
        part->show();
        part->setAlpha(0.01);
        tween(*part, 0.3).alpha(1);
    }
    for (ContainerPicture* picture : {&main.container, &room.container}) {
        picture->item_placed.hide();
        show(picture->ball_broken, picture->item_free);
    }
}

void PressurePuzzle::checkPressureStage() {
    if (!pressureOn) {
        resetArrow();
    } else if (!valve2Closed) {
        tweenArrow(120, 1.5);
    } else if (!pipeInstalled) {
        pressureStage2();
    } else {
        pressureStage3();
    }
}

void PressurePuzzle::resetArrow() {
    stopAllSteam();
    if (pressureOn) sound("PressureBalance");
    tweenArrow(0, 3.5);
}

void PressurePuzzle::pressureStage2() {
    sideSteamActive = true;
    tweenArrow(300, 3).then(&PressurePuzzle::normalizePressure);
}

void PressurePuzzle::pressureStage3() {
    stopSideSteam();
    // Drops a burst still pending from an earlier entry, so the wait starts afresh.
    cancel(&PressurePuzzle::breakBall);
    after(3.5, &PressurePuzzle::breakBall);
    tweenArrow(320, 2.5);
    // The second valve loses its handler, so it cannot be opened to let off the pressure before
    // the burst.
    offPress(valve2_btn);
}

void PressurePuzzle::normalizePressure() {
    // The needles take 3 s to reach 300, time enough for the pipe to be fitted or a valve turned,
    // and then there is no leak to show.
    if (pipeInstalled || !pressureOn || !valve2Closed) return;
    for (Clip* steam : {&steam2_left, &steam2_right}) blow(*steam, 0.5, 1.5);
    room.startSideSteam();
    // The leak lets the needles sink by 80, from 300 to 220. The turn is relative to the present
    // rotation, so it holds whether that reads 300 or -60.
    turnNeedles(arrow.rotation() - 80, 7.5);
}

stage::Tween& PressurePuzzle::tweenArrow(double mark, double seconds) {
    // A needle past the half turn can read negative: mark 220 reads as -140. Mark 120 then becomes
    // -240, a turn back of 100 degrees instead of one of 260 forwards over the zero.
    return turnNeedles(arrow.rotation() < 0 ? mark - 360 : mark, seconds);
}

stage::Tween& PressurePuzzle::turnNeedles(double rotation, double seconds) {
    tween(main.arrow, seconds).rotation(rotation);
    return tween(arrow, seconds).rotation(rotation);
}

void PressurePuzzle::blow(Clip& steam, double alpha, double seconds) {
    steam.show();
    tween(steam, seconds).alpha(alpha);
    playSteam(steam);
}

void PressurePuzzle::stopSideSteam() {
    for (Clip* steam : {&steam2_left, &steam2_right}) {
        tween(*steam, 0.5).alpha(0).then([steam] {
            steam->stop();
            steam->hide();
        });
    }
    main.stopSideSteam();
    room.stopSideSteam();
}

void PressurePuzzle::stopAllSteam() {
    for (Clip* steam : {&steam_center1, &steam2_left, &steam2_right}) tween(*steam, 1).alpha(0);
    after(1, &PressurePuzzle::stopAllSteamAnimations);
    main.stopAllSteam();
    room.stopSideSteam();
}

void PressurePuzzle::stopAllSteamAnimations() {
    // The fade takes a second, and if the pressure was turned on again within it, the new steam
    // must not be hidden.
    if (pressureOn) return;
    for (Clip* steam : {&steam_center1, &steam2_left, &steam2_right}) {
        steam->stop();
        steam->hide();
    }
}

}  // namespace tessark::room10
