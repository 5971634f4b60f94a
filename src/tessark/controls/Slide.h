#pragma once

#include "tessark/controls/Grab.h"

namespace tessark {

/// A part that is dragged within a rectangle of its parent's coordinates, at the offset at which it was grabbed.
/// A rectangle of no width or height is a straight track.
///
///     Slide latch{*this, slider_up, {450, 20, 140, 0}};
///     latch.sounds("", "flashlight").onEnd(&Window::latchDropped).arm();
///
/// The move hooks are told how far the part has gone, not the pointer.
class Slide : public Grab {
public:
    Slide(stage::Node& view, stage::Node& grip, stage::Node& slid, stage::Rect within)
        : Grab(view, grip), part(slid), track(within) {}

    /// For a part that is its own grip.
    Slide(stage::Node& view, stage::Node& slid, stage::Rect within) : Slide(view, slid, slid, within) {}

    stage::Node& part;

    /// Read at each press. A negative width or height reaches left or up from the corner.
    stage::Rect track;

private:
    void take() override { part.startDrag(track); }
    void letGo() override { part.stopDrag(); }
    stage::Point place() const override { return part.position(); }
};

}  // namespace tessark
