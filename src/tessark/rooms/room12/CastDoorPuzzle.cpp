/*
 * Locks a turning wheel as soon as a socket reaches a pole, and completes the puzzle if all four
 * poles are caught in that same move. The player swings the poles while the panel is unlocked,
 * then turns the wheel; each step of the wheel is tested for a meeting. A catch of fewer than four
 * blocks both wheel and poles until the button releases them and sends the wheel home.
 */
#include "tessark/rooms/room12/CastDoorPuzzle.h"

#include <algorithm>

#include "tessark/rooms/room12/CloseupRoom12_1.h"

namespace tessark::room12 {
namespace {

constexpr Point CENTRE{575, 375};
// With the poles unswung, they lie 20, 10, 20 and 10 degrees short of these sockets at wheel angle
// 0. Swinging the first and third on by 10 evens that out, and all four then meet at wheel angle
// -10.
constexpr double socketPositions[] = {45, 130, 230, 300};
constexpr double poleHolderPositions[] = {25, 120, 210, 290};
constexpr double minLockDistance = 4;
constexpr double HOME_ANGLE = 118;
constexpr double SWING_LIMIT = 20;
constexpr double PIN_IN_X = 117;
constexpr double PIN_OUT_X = 225;

}  // namespace

PoleHolder::PoleHolder(const CastDoorPuzzle& panel, double angle) : View("PoleHolder") {
    moveTo(CENTRE);
    setRotation(angle);
    inpole.setX(PIN_OUT_X);
    swing.about(CENTRE).turnedBy(&PoleHolder::swingBy).onlyIf([&panel] { return !panel.locked; }).arm();
}

void PoleHolder::swingBy(double step) {
    pole.setRotation(std::clamp(pole.rotation() + step, -SWING_LIMIT, SWING_LIMIT));
}

void PoleHolder::lock(double dist) {
    locked = true;
    tween(inpole, 0.15).x(PIN_IN_X);
    // Drawing the pole by the remaining distance lines it up with the socket. This goes round the
    // swing limit: a pole at 20 may end up almost at 24.
    pole.rotateBy(-dist);
}

void PoleHolder::unlock() {
    locked = false;
    tween(inpole, 0.15).x(PIN_OUT_X);
    swingBy(0);  // a socket may have drawn it past its limit
}

CastDoorPuzzle::CastDoorPuzzle(CloseupRoom12_1& host) : View("CastDoorPuzzle"), main(host) {
    wheel.setRotation(HOME_ANGLE);
    for (const double angle : socketPositions) {
        Clip& socket = wheel.add<Clip>("CastSocket");
        socket.setRotation(angle);
        socket.setMouseEnabled(false);
    }
    for (const double angle : poleHolderPositions) {
        poleHolders.push_back(&add<PoleHolder>(*this, angle));
        poleHolders.back()->setName("holder" + std::to_string(poleHolders.size()));
    }
    // The holders have just been added, so the hider must be raised after them to lie on top.
    child("hider").raise();

    turn.onTurn(&CastDoorPuzzle::checkForLock).onlyIf([this] { return !locked && !turn.held(); });
    // The wheel may still be on its way home after an unlock, and that tween would pull against
    // the hand.
    turn.sounds("flashlight").onStart([this] { stage::killTweensOf(wheel); }).arm();
}

void CastDoorPuzzle::checkForLock(double step) {
    // A pole shoots out only once a socket has reached it, not as soon as one comes near: so the wheel meets all four
    // poles in the same move however slowly it is turned, as long as they are set within the window of each other.
    const auto distance = [this](const PoleHolder& holder, double socket, double wheelAngle) {
        // Wrapping makes angles a full turn apart equal: pole 120, socket 130 and wheel 350 give
        // -360, which is a distance of 0.
        return stage::wrapDegrees(holder.totalRotation() - socket - wheelAngle);
    };
    const bool reached = std::ranges::any_of(socketPositions, [&](double socket) {
        return std::ranges::any_of(poleHolders, [&](const PoleHolder* holder) {
            const double now = distance(*holder, socket, wheel.rotation());
            const double before = distance(*holder, socket, wheel.rotation() - step);
            // A socket has arrived when the distance is 0 or has changed sign during this step:
            // from 2 to -1 counts, from 3 to 1 does not yet.
            return !holder->locked && std::abs(now) < minLockDistance && (now == 0 || (now > 0) != (before > 0));
        });
    });
    if (!reached) return;
    for (const double socket : socketPositions) {
        for (PoleHolder* holder : poleHolders) {
            const double dist = distance(*holder, socket, wheel.rotation());
            // Once one pole is reached, each other pole less than 4 degrees from a socket is
            // caught as well, whether or not its socket has arrived.
            if (holder->locked || std::abs(dist) >= minLockDistance) continue;
            lock();
            holder->lock(dist);
        }
    }
    // Ends the hold on the wheel, so that the rest of the drag can't carry the sockets away from
    // the caught poles.
    turn.drop();
    checkForComplete();
}

void CastDoorPuzzle::lock() {
    locked = true;
    sound("PlaceMetalPart", 0.8);
    tween(inbtn, 0.2).position({0, 86});
    onClick(btn, &CastDoorPuzzle::unlock);
}

void CastDoorPuzzle::unlock() {
    locked = false;
    sound("MetalInstall");
    tween(inbtn, 0.2).position({-52, 124});
    offClick(btn);
    for (PoleHolder* holder : poleHolders) {
        if (holder->locked) holder->unlock();
    }
    tween(wheel, 0.2).rotation(HOME_ANGLE);
}

void CastDoorPuzzle::checkForComplete() {
    if (!std::ranges::all_of(poleHolders, &PoleHolder::locked)) return;
    offClick(btn);  // and so it stays locked for good
    main.after(1, &CloseupRoom12_1::doorPuzzleComplete);
}

}  // namespace tessark::room12
