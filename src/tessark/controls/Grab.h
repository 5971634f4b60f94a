#pragma once

#include <string>

#include "stage/Node.h"

namespace tessark {

/// A hold on something, from a press on its grip to the release. It is a member of its view, and takes no presses
/// until it is armed:
///
///     Grab pan{*this, sand};
///     pan.onMove(&Beach::shiftSand).sounds("Click", "Click").arm();
///
/// Hooks are handlers of the view, given as for Owner. Moves and the release are heard on the whole stage unless it
/// is told otherwise. A press while it is still held takes hold afresh: one release ends it all the same.
class Grab : public stage::Owner {
public:
    Grab(stage::Node& view, stage::Node& grip) : Owner(Within{view}), view_(view), grip_(grip) {}

    // Setting up

    Grab& onStart(auto handler, auto... args) { return hook(started_, handler, args...); }
    Grab& onEnd(auto handler, auto... args) { return hook(ended_, handler, args...); }

    /// After each move of the pointer. The handler may take the way gone since the last one, as a Point.
    Grab& onMove(auto handler, auto... args) { return hook(moved_, handler, args...); }

    /// On every tick while it is held.
    Grab& whileHeld(auto handler, auto... args) { return hook(ticked_, handler, args...); }

    /// A press does nothing at all unless this says yes.
    Grab& onlyIf(std::function<bool()> condition);

    /// Played before the hooks of the start and of the end. An empty name plays nothing.
    Grab& sounds(std::string press, std::string release = "");

    /// A press brings the view to the top of its siblings.
    Grab& raisesView();

    Grab& movesOver(stage::Node& node);

    /// A release anywhere else is not heard, and the hold goes on.
    Grab& endsOver(stage::Node& node);
    Grab& endsOverShell();

    /// The pointer leaving the stage counts as a release.
    Grab& endsOnLeave();

    // Using

    void arm() { onPress(grip_, &Grab::press); }

    /// Takes no more presses. A hold that is under way goes on.
    void disarm() { offPress(grip_, &Grab::press); }

    bool held() const { return held_; }

    /// Ends the hold as if the player had let go, with the sound and the hooks.
    void release();

    /// Ends the hold in silence.
    void drop();

    /// Drops and disarms: the control has done its work.
    void finish();

    /// The pointer as a room position, whether or not the view is on the display.
    static stage::Point pointer();

protected:
    /// What a kind of control does at the press, on each move and at the end, before the hooks.
    virtual void take() {}
    virtual void follow() {}
    virtual void letGo() {}

    /// The point whose way the move hooks are told.
    virtual stage::Point place() const { return pointer(); }

    template <class... Event>
    Grab& hook(stage::Signal<Event...>& signal, auto handler, auto... args) {
        view_.listen(signal, handler, args...);
        return *this;
    }

private:
    void press();
    void move();
    void tick() { ticked_.send(); }

    stage::Node& view_;
    stage::Node& grip_;
    stage::Node* moveArea_ = nullptr;  ///< null for the stage
    stage::Node* releaseArea_ = nullptr;
    bool endsOnLeave_ = false;
    bool raisesView_ = false;
    std::function<bool()> condition_;
    std::string pressSound_;
    std::string releaseSound_;

    stage::Signal<> started_;
    stage::Signal<stage::Point> moved_;
    stage::Signal<> ticked_;
    stage::Signal<> ended_;

    bool held_ = false;
    stage::Point lastPlace_;
};

}  // namespace tessark
