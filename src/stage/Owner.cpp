/*
 * Passes an owner's tweens, timers and tick handlers to the current stage, which is looked up anew
 * on each call.
 */
#include "stage/Owner.h"

#include "stage/Stage.h"

namespace stage {

void Owner::stopEverything() {
    if (life_->ended) return;
    life_->ended = true;
    // Handlers already bound hold the old life and end with it, while the new one, under the same
    // parent, lets the owner start things again. An owner that has ended gets no new life.
    life_ = std::make_shared<Life>(Life{.parent = life_->parent});
}

Tween& Owner::tween(Node& node, double seconds) {
    return Stage::current().scheduler.tween(*this, &node, nullptr, seconds);
}

Tween& Owner::tween(double& number, double seconds) {
    return Stage::current().scheduler.tween(*this, nullptr, &number, seconds);
}

Signal<const PointerEvent&>& Owner::signal(Node& node, Pointer type) {
    return node.signal(type);
}

Node& Owner::stageRoot() {
    return Stage::current().root();
}

Signal<>& Owner::ticks() {
    return Stage::current().ticked;
}

void Owner::schedule(double seconds, bool repeat, Handler<> handler) {
    Stage::current().scheduler.schedule(seconds, repeat, std::move(handler));
}

void Owner::unschedule(const Identity& identity) {
    Stage::current().scheduler.unschedule(identity);
}

}  // namespace stage
