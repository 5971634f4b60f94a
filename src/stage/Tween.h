#pragma once

#include <optional>

#include "stage/Ease.h"
#include "stage/Layout.h"
#include "stage/Owner.h"

namespace stage {

constexpr int TICKS_PER_SECOND = 60;

/// Moves numbers from where they stand when it starts to exactly where they are sent. Set it up in one expression:
///
///     tween(brick, 0.4).x(370).rotation(20).ease(Ease::backOut).delay(0.2).then(&Wall::brickMoved);
///
/// When it starts it takes its properties over from the tweens that still move them; those go on with their other
/// properties but no longer complete. A rotation runs by the numbers, so one sent to 288 turns on past 180.
class Tween {
public:
    Tween& x(double to) { return move(Property::x, to); }
    Tween& y(double to) { return move(Property::y, to); }
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& rotation(double to) { return move(Property::rotation, to); }
    Tween& scaleX(double to) { return move(Property::scaleX, to); }
    Tween& scaleY(double to) { return move(Property::scaleY, to); }
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& alpha(double to) { return move(Property::alpha, to); }

    /// The goal of a tween of a plain number.
    Tween& to(double value) { return move(Property::x, value); }

    /// Without this a tween eases quadratic out.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);

    /// Calls a handler of the tween's owner after each step.
    Tween& onUpdate(auto handler, auto... args) {
        update_ = owner_.bind<>(handler, args...).call;
        return *this;
    }

    /// Calls a handler of the tween's owner at the end.
    Tween& then(auto handler, auto... args) {
        complete_ = owner_.bind<>(handler, args...).call;
        return *this;
    }

private:
    friend class Scheduler;

    struct Motion {
        Property property;
        double to;
        double from = 0;
    };

    Tween(Owner& owner, Node* node, double* number, double seconds);

    Tween& move(Property property, double to);
    const void* subject() const;
    bool live() const;
    void start();
    void yieldTo(const Tween& newer);
    void step();

    Owner& owner_;
    std::shared_ptr<const Life> ownerLife_;
    std::shared_ptr<const Life> nodeLife_;
    Node* node_;
    double* number_;
    std::vector<Motion> motions_;
    Ease ease_ = Ease::quadOut;
    int wait_ = 0;
    int length_;
    int elapsed_ = 0;
    bool started_ = false;
    bool over_ = false;
    std::function<void()> update_;
    std::function<void()> complete_;
};

/// The game's one clock: counts ticks, and runs the tweens and calls that fall due.
class Scheduler {
public:
    long ticks() const { return ticks_; }
    void tick();

    Tween& tween(Owner& owner, Node* node, double* number, double seconds);
    void killTweensOf(const void* subject);
    bool isTweening(const void* subject) const;

    void schedule(double seconds, bool repeat, Handler<> handler);
    void unschedule(const Identity& identity);

private:
    struct Call {
        Handler<> handler;
        long due;
        int period;  ///< 0 for a call that runs once
        bool over = false;
    };

    void runCalls();
    void runTweens(std::size_t count);
    void startTweens(std::size_t first);

    long ticks_ = 0;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Call>> calls_;
};

/// Stops the tweens of a node where they are, those still waiting included. None of them completes.
void killTweensOf(const Node& node);
void killTweensOf(const double& number);
bool isTweening(const Node& node);

/// One piece of a curve, from where the last one ended.
struct QuadraticSegment {
    Point control;
    Point end;
};

/// A smooth curve from the first point through all the others.
std::vector<QuadraticSegment> curveThrough(const std::vector<Point>& points);

}  // namespace stage
