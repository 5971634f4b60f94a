#pragma once

#include <variant>

#include "tessark/controls/Grab.h"
#include "tessark/controls/TurnRules.h"

namespace tessark {

/// A part that is turned by dragging it round a pivot: its own position, taken as a room position, unless it is told
/// otherwise. In a chain, what only a Turn has comes before what every Grab has:
///
///     Turn crank{*this, tool_btn, tool1, Following{.factor = 0.2}};
///     crank.clockwiseOnly().onTurn(&Panel::lowerCover).onEnd(&Panel::springBack).arm();
///
/// On each move the rule gives a step. Unless that is refused, the part turns by it and the hooks are told.
class Turn : public Grab {
public:
    using Rule = std::variant<Following, Smoothed>;

    Turn(stage::Node& view, stage::Node& grip, stage::Node& turned, Rule rule)
        : Grab(view, grip), part(turned), rule_(rule), pivotNode_(&turned) {}

    /// For a part that is its own grip.
    Turn(stage::Node& view, stage::Node& turned, Rule rule) : Turn(view, turned, turned, rule) {}

    stage::Node& part;

    Turn& about(const stage::Node& pivot);
    Turn& about(stage::Point pivot);

    /// Refuses the steps of which this says yes. It is asked before the part turns, and after the refusals set before
    /// it. If it drops the hold and says no, this last step is still made.
    Turn& refuseIf(std::function<bool(double step)> refusal);
    Turn& clockwiseOnly();

    /// Refuses a step outwards once the rotation is at an end or past it. The step that gets there is made in full.
    Turn& stopsAt(double lowest, double highest);

    /// After each step that was made. The handler may take the step, in degrees with the rule's factor applied.
    Turn& onTurn(auto handler, auto... args) {
        hook(turned_, handler, args...);
        return *this;
    }

    /// The same, but the part is left alone: the handler does what turning there is.
    Turn& turnedBy(auto handler, auto... args) {
        turnsPart_ = false;
        return onTurn(handler, args...);
    }

    /// The carried step of the smoothed rule, before its factor. It lasts from one hold to the next.
    double& carried() { return *carried_; }

    /// From now on the two have one carried step.
    Turn& sharesStepWith(Turn& other);

private:
    void take() override;
    void follow() override;
    stage::Point reach() const;
    bool refuses(double step) const;

    Rule rule_;
    const stage::Node* pivotNode_;
    stage::Point pivot_;  ///< when there is no node
    std::vector<std::function<bool(double)>> refusals_;
    std::shared_ptr<double> carried_ = std::make_shared<double>(0);
    bool turnsPart_ = true;
    stage::Signal<double> turned_;
};

}  // namespace tessark
