/*
 * Six sliding parts are worked through two at a time, in the order of the table. Letting go of a
 * part tests both parts of the live pair, and when both are open the next pair is armed. After the
 * last pair the ring behind can be taken.
 */
#include "tessark/rooms/room7/SecretCompartment.h"

#include "tessark/rooms/Room7.h"
#include "tessark/rooms/room7/CloseupRoom7_1.h"

namespace tessark::room7 {

namespace {

// Neighbouring rows form a pair, so the order of rows is the order of opening. handle1 starts at x
// 299, opens if let go 99 or more away, at 200 or less, and then springs to 159.
constexpr SecretCompartment::Plan PLANS[] = {
    {"handle1", "handle1", {299, 205, -140, 0}, 99, {159, 205}, "flashlight"},
    {"handle2", "handle2", {808, 205, 140, 0}, 106, {948, 205}, "flashlight"},
    {"slider1", "slider1.s1_btn", {255, 223, 0, -125}, 53, {255, 80}, "closeWood2"},
    {"slider2", "slider2.s2_btn", {255, 359, 0, 120}, 53, {255, 498}, "closeWood2"},
    {"door1", "door1.door1_btn", {242, 212, -200, 0}, 122, {42, 212}, "closeWood"},
    {"door2", "door2.door2_btn", {582, 212, 205, 0}, 123, {787, 212}, "closeWood"},
};

}  // namespace

SecretCompartment::SecretCompartment(CloseupRoom7_1& host) : View("Room7SecretCompartment"), main(host) {
    for (const Plan& plan : PLANS) {
        // A deque leaves its elements where they are as it grows, so references to earlier pieces
        // stay valid.
        pieces.emplace_back(*this, plan).slide.raisesView().onEnd(&SecretCompartment::pieceDropped);
    }
    enablePair();
}

void SecretCompartment::enablePair() {
    pieces[live].slide.arm();
    pieces[live + 1].slide.arm();
}

void SecretCompartment::pieceDropped() {
    Piece& first = pieces[live];
    Piece& second = pieces[live + 1];
    openIfFarEnough(first);
    openIfFarEnough(second);
    if (!first.open || !second.open) return;

    live += 2;
    // `live` goes 0, 2, 4, 6. At 6 there is no pair left, and enablePair would index past the end.
    if (live == pieces.size()) return onDoorsOpen();
    enablePair();
}

void SecretCompartment::openIfFarEnough(Piece& piece) {
    const Plan& plan = piece.plan;
    Node& part = piece.slide.part;
    const double out = std::hypot(part.x() - plan.track.x, part.y() - plan.track.y);
    if (piece.open || out < plan.travel) return;

    sound(plan.sound);
    piece.open = true;
    // The drag is ended before the tween takes over the part's position.
    piece.slide.finish();
    tween(part, 0.5).position(plan.snap).ease(Ease::backOut);
}

void SecretCompartment::onDoorsOpen() {
    show(Room7::_instance->secret_comp_open, main.secret_comp_open);
    Clip& safe_ring = child("safe_ring");
    onPress(safe_ring, [this, &safe_ring] {
        // If the item is not given, the ring stays in place and can be pressed again.
        if (!giveItem("Room7Ring", {595, 404})) return;
        safe_ring.hide();
        main.special_object_taken.show();
    });
}

}  // namespace tessark::room7
