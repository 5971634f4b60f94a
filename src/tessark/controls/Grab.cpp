/*
 * Runs a hold from press to release. A press subscribes to the pointer and the tick, and drop
 * undoes this, so those handlers are attached only while something is held. At the press, on a
 * move and at the end, the derived control's virtual method goes first and the view's hooks
 * follow.
 */
#include "tessark/controls/Grab.h"

#include "stage/Stage.h"
#include "tessark/FXSounds.h"
#include "tessark/Main.h"
#include "tessark/ScaleManager.h"

namespace tessark {

using stage::Node;
using stage::Point;
using stage::Pointer;

namespace {

Node& orStage(Node* area) {
    return area ? *area : stage::Stage::current().root();
}

void play(const std::string& sound) {
    if (!sound.empty()) FXSounds::doPlay(sound);
}

}  // namespace

Grab& Grab::onlyIf(std::function<bool()> condition) {
    condition_ = std::move(condition);
    return *this;
}

Grab& Grab::sounds(std::string press, std::string release) {
    pressSound_ = std::move(press);
    releaseSound_ = std::move(release);
    return *this;
}

Grab& Grab::raisesView() {
    raisesView_ = true;
    return *this;
}

Grab& Grab::movesOver(Node& node) {
    moveArea_ = &node;
    return *this;
}

Grab& Grab::endsOver(Node& node) {
    releaseArea_ = &node;
    return *this;
}

Grab& Grab::endsOverShell() {
    releaseArea_ = Main::_instance;
    return *this;
}

Grab& Grab::endsOnLeave() {
    endsOnLeave_ = true;
    return *this;
}

Point Grab::pointer() {
    return stage::Stage::current().pointer() - Point{ScaleManager::baseAdjust, 0};
}

void Grab::press() {
    if (condition_ && !condition_()) return;
    held_ = true;
    on(orStage(moveArea_), Pointer::move, &Grab::move);
    on(orStage(releaseArea_), Pointer::up, &Grab::release);
    if (endsOnLeave_) onStage(Pointer::leave, &Grab::release);
    onTick(&Grab::tick);

    play(pressSound_);
    if (raisesView_) view_.raise();
    take();
    // Comes after take, which may shift the part: the first way is then measured from where the
    // hold really began.
    lastPlace_ = place();
    started_.send();
}

void Grab::move() {
    follow();
    const Point way = place() - lastPlace_;
    lastPlace_ = place();
    moved_.send(way);
}

void Grab::release() {
    // With endsOnLeave two events lead here. The second finds nothing held, so the sound and the
    // hooks come once.
    if (!held_) return;
    drop();
    play(releaseSound_);
    ended_.send();
}

void Grab::drop() {
    if (!held_) return;
    held_ = false;
    // The areas are looked up again here, so they must still be those of the press, or the
    // handlers stay on the old node.
    off(orStage(moveArea_), Pointer::move, &Grab::move);
    off(orStage(releaseArea_), Pointer::up, &Grab::release);
    offStage(Pointer::leave, &Grab::release);
    offTick(&Grab::tick);
    letGo();
}

void Grab::finish() {
    drop();
    disarm();
}

}  // namespace tessark
