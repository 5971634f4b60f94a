#pragma once

#include <cstring>
#include <type_traits>

#include "stage/Geometry.h"
#include "stage/Signal.h"

namespace stage {

class Node;
class Tween;

/// A click is a press and a release on the same node. Only the stage hears `leave`.
enum class Pointer { down, up, move, click, leave };

struct PointerEvent {
    Node& target;         ///< the topmost node under the pointer
    Node& currentTarget;  ///< the node that is listened to: the target or one around it
    Point position;       ///< on the stage
};

/// Whatever runs later has an owner and ends with it: listeners, tick handlers, delayed calls, timers and tweens.
/// Every node is an owner, so no view cleans up by hand.
///
/// A handler is given as a member function of the owner, with any arguments to pass it, or as a lambda. It may take
/// the event as its last parameter or leave it out:
///
///     onPress(cage_btn, &Cage::open);
///     onPress(ring_btn, &Lock::turnRing, 2);
///     after(0.6, [this] { door.hide(); });
///
/// A member function has identity, whatever its arguments: attaching it twice to the same event does nothing, and it
/// can be detached or cancelled by name.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { life_->ended = true; }

    /// Marks an owner that is a piece of another, such as a control inside a view, and ends with it at the latest.
    struct Within {
        const Owner& whole;
    };
    explicit Owner(Within within) { life_->parent = within.whole.life_; }

    bool alive() const { return life_->alive(); }
    std::shared_ptr<const Life> life() const { return life_; }

    /// Ends all that this owner and its pieces have started so far.
    void stopEverything();

    template <class... Event>
    void listen(Signal<Event...>& signal, auto handler, auto... args) {
        signal.attach(bind<Event...>(handler, args...));
    }
    template <class... Event>
    void unlisten(Signal<Event...>& signal, auto method) {
        signal.detach(identify(method));
    }

    /// Hears a pointer event on a node or on anything inside it.
    void on(Node& node, Pointer type, auto handler, auto... args) { listen(signal(node, type), handler, args...); }
    void off(Node& node, Pointer type, auto method) { unlisten(signal(node, type), method); }
    void off(Node& node, Pointer type) { signal(node, type).detachAllOf(*life_); }

    /// Hears a pointer event wherever it happens.
    void onStage(Pointer type, auto handler, auto... args) { on(stageRoot(), type, handler, args...); }
    void offStage(Pointer type, auto... method) { off(stageRoot(), type, method...); }

    void onPress(Node& node, auto handler, auto... args) { on(node, Pointer::down, handler, args...); }
    void offPress(Node& node, auto... method) { off(node, Pointer::down, method...); }
    void onClick(Node& node, auto handler, auto... args) { on(node, Pointer::click, handler, args...); }
    void offClick(Node& node, auto... method) { off(node, Pointer::click, method...); }

    /// From now on a press runs this handler in place of those that this owner had on the node.
    void nextPress(Node& node, auto handler, auto... args) {
        offPress(node);
        onPress(node, handler, args...);
    }

    /// Runs on every tick from the next one on, on the display or not.
    void onTick(auto handler, auto... args) { listen(ticks(), handler, args...); }
    void offTick(auto method) { unlisten(ticks(), method); }

    /// A delayed call. Several of one member function may wait at once.
    void after(double seconds, auto handler, auto... args) { schedule(seconds, false, bind<>(handler, args...)); }

    /// An interval timer.
    void every(int milliseconds, auto handler, auto... args) {
        schedule(milliseconds / 1000.0, true, bind<>(handler, args...));
    }

    /// Drops every delayed call and timer of a member function.
    void cancel(auto method) { unschedule(identify(method)); }

    /// Starts a tween of a node, or of a number that lives as long as this owner. See Tween for the rest.
    Tween& tween(Node& node, double seconds);
    Tween& tween(double& number, double seconds);

    /// Packs a handler up for something else to call.
    template <class... Event, class Function, class... Args>
    Handler<Event...> bind(Function function, Args... args) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return {identify(function), adapt<Event...>(function, selfFor(function), args...)};
        } else {
            return {{life_}, adapt<Event...>(function, args...)};
        }
    }

protected:
    /// Ends all that was started, and all that will be.
    void endLife() { life_->ended = true; }

private:
    template <class Member, class Class>
    Class* selfFor(Member Class::*) {
        return static_cast<Class*>(this);
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method> Identity identify(Method method)
    const {
        Identity identity{life_};
        static_assert(sizeof method <= sizeof identity.name);
        std::memcpy(identity.name.data(), &method, sizeof method);
        return identity;
    }

    template <class... Event, class Function, class... Args>
    static auto adapt(Function function, Args... args) {
        return [=]([[maybe_unused]] Event... event) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&..., Event...>) {
                std::invoke(function, args..., event...);
            } else {
                std::invoke(function, args...);
            }
        };
    }

    static Signal<const PointerEvent&>& signal(Node& node, Pointer type);
    static Node& stageRoot();
    static Signal<>& ticks();
    static void schedule(double seconds, bool repeat, Handler<> handler);
    static void unschedule(const Identity& identity);

    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace stage
