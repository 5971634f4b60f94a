/*
 * Runs tweens and timed calls from a count of ticks. Each tick starts the tweens whose wait is
 * over, runs the calls that are due, steps the tweens that were there when the tick began, and
 * last of all erases what is finished. Until then entries are only flagged as over, so a handler
 * may add or cancel while the loops run by index. The free functions reach the scheduler of the
 * current stage, while `curveThrough` is plain geometry and uses no clock.
 */
#include "stage/Tween.h"

#include "stage/Stage.h"

namespace stage {
namespace {

int toTicks(double seconds) {
    return static_cast<int>(std::lround(seconds * TICKS_PER_SECOND));
}

}  // namespace

// With no node the owner's life stands in for the node's, so `live` needs no null case. The length
// is at least one tick, because `step` divides by it and ends when the count equals it.
Tween::Tween(Owner& owner, Node* node, double* number, double seconds)
    : owner_(owner),
      ownerLife_(owner.life()),
      nodeLife_(node ? node->life() : owner.life()),
      node_(node),
      number_(number),
      length_(std::max(1, toTicks(seconds))) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    wait_ = toTicks(seconds);
    return *this;
}

Tween& Tween::move(Property property, double to) {
    motions_.push_back({property, to});
    return *this;
}

const void* Tween::subject() const {
    return node_ ? static_cast<const void*>(node_) : number_;
}

bool Tween::live() const {
    return !over_ && ownerLife_->alive() && nodeLife_->alive();
}

// The starting values are read here and not at set-up, so a delayed tween sets off from wherever
// the values stand once its wait is over.
void Tween::start() {
    started_ = true;
    for (Motion& motion : motions_) motion.from = node_ ? node_->get(motion.property) : *number_;
}

void Tween::yieldTo(const Tween& newer) {
    const auto taken = [&](const Motion& motion) {
        return std::ranges::find(newer.motions_, motion.property, &Motion::property) != newer.motions_.end();
    };
    // Losing even one property drops the completion handler; the update handler stays for the
    // properties that are left.
    if (std::erase_if(motions_, taken) == 0) return;
    complete_ = nullptr;
    over_ |= motions_.empty();
}

void Tween::step() {
    // A delay of 0.05 seconds is 3 ticks: three steps count it down to 0, and the tick after them
    // starts the tween and moves it.
    if (!started_) {
        --wait_;
        return;
    }
    const bool last = ++elapsed_ == length_;
    const double share = eased(ease_, static_cast<double>(elapsed_) / length_);
    for (const Motion& motion : motions_) {
        // The last step sets the goal itself, so no rounding or easing error remains.
        const double value = last ? motion.to : std::lerp(motion.from, motion.to, share);
        if (node_) {
            node_->set(motion.property, value);
        } else {
            *number_ = value;
        }
    }
    if (update_) update_();
    // The update handler may have killed this tween or ended a life it depends on, in which case
    // it does not complete.
    if (!last || !live()) return;
    over_ = true;
    if (complete_) complete_();
}

void Scheduler::tick() {
    ++ticks_;
    // Counted before the calls run, so that tweens made by their handlers take no step in this
    // tick.
    const std::size_t madeBefore = tweens_.size();
    startTweens(0);
    runCalls();
    runTweens(madeBefore);
    std::erase_if(calls_, [](const auto& call) { return call->over || !call->handler.identity.life->alive(); });
    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

void Scheduler::runCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = *calls_[i];
        if (call.over || call.due > ticks_ || !call.handler.identity.life->alive()) continue;
        // Both fields are settled before the handler runs, so a handler that unschedules its own
        // call is not overruled afterwards.
        call.due += call.period;
        call.over = call.period == 0;
        call.handler.call();
    }
}

void Scheduler::runTweens(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // A tween that a handler has just made takes its first step on the next tick, but takes over at once.
        startTweens(count);
        if (tweens_[i]->live()) tweens_[i]->step();
    }
}

void Scheduler::startTweens(std::size_t first) {
    for (std::size_t i = first; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.started_ || tween.wait_ > 0 || !tween.live()) continue;
        // The new tween is not yet flagged as started, so it does not yield to itself.
        for (const auto& older : tweens_) {
            if (older->started_ && older->subject() == tween.subject()) older->yieldTo(tween);
        }
        tween.start();
    }
}

Tween& Scheduler::tween(Owner& owner, Node* node, double* number, double seconds) {
    // The constructor is private to Tween and its friend, which rules out `make_unique`. Each
    // tween has its own allocation, so the reference holds when the vector grows, until a tick
    // erases the tween.
    return *tweens_.emplace_back(new Tween(owner, node, number, seconds));
}

void Scheduler::killTweensOf(const void* subject) {
    for (const auto& tween : tweens_) tween->over_ |= tween->subject() == subject;
}

bool Scheduler::isTweening(const void* subject) const {
    return std::ranges::any_of(tweens_,
                               [&](const auto& tween) { return tween->subject() == subject && tween->live(); });
}

void Scheduler::schedule(double seconds, bool repeat, Handler<> handler) {
    // At least one tick, since a repeating call with a period of 0 would be taken for one that
    // runs once.
    const int wait = std::max(1, toTicks(seconds));
    calls_.push_back(std::make_unique<Call>(Call{std::move(handler), ticks_ + wait, repeat ? wait : 0}));
}

void Scheduler::unschedule(const Identity& identity) {
    for (const auto& call : calls_) call->over |= call->handler.identity.sameAs(identity);
}

void killTweensOf(const Node& node) {
    Stage::current().scheduler.killTweensOf(&node);
}

void killTweensOf(const double& number) {
    Stage::current().scheduler.killTweensOf(&number);
}

bool isTweening(const Node& node) {
    return Stage::current().scheduler.isTweening(&node);
}

std::vector<QuadraticSegment> curveThrough(const std::vector<Point>& points) {
    // At each point the curve heads from the point before towards the point after. Two segments span each gap, and
    // meet halfway between their controls, which keeps the joint smooth.
    const auto heading = [&](std::size_t i) {
        // At either end the missing neighbour is replaced by the end point itself. For x values 0,
        // 8 and 16 the headings are 1, 2 and 1, so the first gap has its controls at 1 and 6 and
        // its joint at 3.5.
        return (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]) * (1.0 / 8);
    };
    std::vector<QuadraticSegment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point leaving = points[i] + heading(i);
        const Point arriving = points[i + 1] - heading(i + 1);
        segments.push_back({leaving, (leaving + arriving) * 0.5});
        segments.push_back({arriving, points[i + 1]});
    }
    return segments;
}

}  // namespace stage
