/*
 * Runs the spinning disc and the two levers that control it. The levers are armed once the record
 * is off, and their refusal callbacks do more than refuse: they also call setDrive() and
 * setCatch() as a lever passes certain angles. With the spring wound, setDrive() starts spin() on
 * the tick, and spin() compares the disc's angle with the catch, either knocking it off or calling
 * fold(), which ends the puzzle.
 */
#include "tessark/rooms/room10/GramophonePuzzle.h"

#include "tessark/Animation.h"
#include "tessark/FXSounds.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/CloseupRoom10_4.h"

namespace tessark::room10 {

namespace {

constexpr int FORWARDS = 1;
constexpr int BACKWARDS = -1;

// The levers' angles.
constexpr double FORWARDS_STOP = 28;
constexpr double NEUTRAL = 39;
constexpr double BACKWARDS_STOP = 50;
constexpr double CATCH_OFF = -45;
constexpr double CATCH_ON = 10;

}  // namespace

GramophonePuzzle::GramophonePuzzle(CloseupRoom10_4& host)
    : View("GramophonePuzzle"),
      main(host),
      leftCopies{&host.child("left_lever"), &Room10::_instance->child("left_lever")},
      rightCopies{&host.child("right_lever"), &Room10::_instance->child("right_lever")} {
    onPress(record_btn, &GramophonePuzzle::removeRecord);
    onPress(child("handle_btn"), [this] { main.showHandlePopup(); });

    // A lever turns by half the carried step, but the whole of it counts towards a stop.
    rightLever.refuseIf([this](double step) { return rightLeverRefuses(2 * step); });
    leftLever.sharesStepWith(rightLever)
        .refuseIf([this](double step) { return leftLeverRefuses(2 * step); })
        .onEnd(&GramophonePuzzle::leftLeverReleased);
    onTick(&GramophonePuzzle::showLevers);
}

// The left copies read 0 with the catch off and 55 with it on; the right ones read -22, 0 or 22
// for forwards, neutral and backwards.
void GramophonePuzzle::showLevers() {
    // The copies on the lid seen from afar stand as these do; the red one's short throw is drawn larger to be seen.
    for (Clip* copy : leftCopies) copy->setRotation(left_lever.rotation() - CATCH_OFF);
    for (Clip* copy : rightCopies) copy->setRotation(2 * (right_lever.rotation() - NEUTRAL));
}

void GramophonePuzzle::removeRecord() {
    sound("Whoosh");
    hide(record_btn, main.record, Room10::_instance->record);
    offPress(record_btn);
    record.setMouseEnabled(false);
    Animation::fadeOut(record);
    rightLever.arm();
    leftLever.arm();
}

// Says whether the lever must not take this step, and picks the drive on the way. Between 35 and
// 42 lies a dead band where the current angle chooses nothing.
bool GramophonePuzzle::rightLeverRefuses(double step) {
    const double angle = right_lever.rotation();
    if ((angle >= BACKWARDS_STOP && step > 0) || (angle < FORWARDS_STOP && step < 0)) return true;
    if (angle > 42) setDrive(BACKWARDS);
    if (angle < 35) setDrive(FORWARDS);
    if (strictlyBetween(angle + step, FORWARDS_STOP, BACKWARDS_STOP)) return false;

    // A long step can leap the rest of the throw. From 40, a step of 12 would reach 52, so the
    // lever is put at 50 and backwards is chosen, although 40 itself lies in the dead band.
    const bool backwards = angle + step >= BACKWARDS_STOP;
    right_lever.setRotation(backwards ? BACKWARDS_STOP : FORWARDS_STOP);
    setDrive(backwards ? BACKWARDS : FORWARDS);
    return true;
}

bool GramophonePuzzle::leftLeverRefuses(double step) {
    const double angle = left_lever.rotation();
    if ((angle < -40 && step < 0) || (angle > 8 && step > 0)) return true;
    // Between -25 and -10 the catch keeps its last state, so small movements about the middle do
    // not flip it to and fro.
    if (angle < -25) setCatch(false);
    if (angle > -10) setCatch(true);
    if (strictlyBetween(angle + step, CATCH_OFF, CATCH_ON)) return false;

    const bool set = angle + step >= CATCH_ON;
    left_lever.setRotation(set ? CATCH_ON : CATCH_OFF);
    setCatch(set);
    return true;
}

void GramophonePuzzle::setDrive(int way) {
    if (drive == way) return;
    rightLever.drop();
    snap(right_lever, way == FORWARDS ? FORWARDS_STOP : BACKWARDS_STOP);
    // Without a wound spring the lever goes to its stop and returns to neutral half a second
    // later. The drive stays 0, so the same way can be tried again.
    if (!gramophoneWinded) {
        after(0.5, [this] { snap(right_lever, NEUTRAL); });
        return;
    }
    drive = way;
    onTick(&GramophonePuzzle::spin);
    main.rotAmount = 3 * way;
    main.startPiecesRotation();
}

void GramophonePuzzle::setCatch(bool set) {
    if (catchSet == set) return;
    catchSet = set;
    leftLever.drop();
    snap(left_lever, set ? CATCH_ON : CATCH_OFF);
}

void GramophonePuzzle::leftLeverReleased() {
    // A lever let go part of the way returns to its stop if the catch is still set; otherwise it
    // stays where it was left.
    if (catchSet) snap(left_lever, CATCH_ON);
}

void GramophonePuzzle::snap(Clip& lever, double angle) {
    sound("flashlight");
    tween(lever, 0.2).rotation(angle).ease(Ease::backOut);
}

void GramophonePuzzle::spin() {
    // The speed builds up by 0.07 a tick to about 2. After a change of drive the product is
    // negative, so the disc slows through zero and takes about 58 ticks to reach full speed the
    // other way.
    if (rotAmout * drive < 2) rotAmout += 0.07 * drive;
    pieces.rotateBy(rotAmout);
    hider.rotateBy(rotAmout);
    // The train behind the disc: the large wheel drives it, and the others turn as they mesh.
    train_large.rotateBy(-rotAmout);
    // The product is worked out from the left in double, so 80 / 50 is never cut to 1: at a speed
    // of 2 this wheel turns 3.2 degrees.
    train_medium.rotateBy(rotAmout * 80 / 50);
    train_small.rotateBy(rotAmout * 80 / 30);
    if (!catchSet) return;
    // The disc moves about 2 degrees a tick at most, so it cannot leap over a window 10 degrees
    // wide.
    if (drive == FORWARDS && strictlyBetween(pieces.rotation(), 90, 100)) setCatch(false);
    if (drive == BACKWARDS && strictlyBetween(pieces.rotation(), 108, 118)) fold();
}

void GramophonePuzzle::fold() {
    FXSounds::doPlay("MetalSlide", 0, 1, 0.2);
    double target = pieces.child("p0").rotation() - 86;
    double seconds = 0.3;
    for (Clip* piece : pieces.numbered("p", 7)) {
        // Every piece must turn backwards to its place. With the target at -36, a piece at -100 is
        // sent to -396 instead, a turn of -296 rather than 64 forwards. The lowered target carries
        // over to the pieces after it, which end 2 degrees apart and take 0.3 s longer one after
        // another.
        if (piece->rotation() < target) target -= 360;
        tween(*piece, seconds).rotation(target).ease(Ease::linear).then([] { sound("MetalSlide", 0.2); });
        seconds += 0.3;
        target += 2;
    }
    // The button that took the record comes back to serve the ball; removeRecord() has already
    // taken its old handler off.
    record_btn.show();
    placeItem(record_btn, "Room10Ball", {676, 344}, {&child("glassBall"), &main.glassBall, &record_btn});
    hide(main.pieces_shell, Room10::_instance->pieces_shell);
    show(main.child("pieces_folded"), Room10::_instance->child("pieces_folded"));
    main.stopPiecesRotation();
    offTick(&GramophonePuzzle::spin);
    rightLever.finish();
}

}  // namespace tessark::room10
