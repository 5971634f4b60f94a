/*
 * Turns a part by pointer moves: take notes the starting angle for the smoothed rule, and follow
 * asks the rule for a step, puts it to the refusals, and only then turns the part and tells the
 * hooks.
 */
#include "tessark/controls/Turn.h"

namespace tessark {

Turn& Turn::about(const stage::Node& pivot) {
    pivotNode_ = &pivot;
    return *this;
}

Turn& Turn::about(stage::Point pivot) {
    pivotNode_ = nullptr;
    pivot_ = pivot;
    return *this;
}

Turn& Turn::refuseIf(std::function<bool(double)> refusal) {
    refusals_.push_back(std::move(refusal));
    return *this;
}

Turn& Turn::clockwiseOnly() {
    return refuseIf([](double step) { return step < 0; });
}

Turn& Turn::stopsAt(double lowest, double highest) {
    return refuseIf([=, this](double step) {
        return (step < 0 && part.rotation() <= lowest) || (step > 0 && part.rotation() >= highest);
    });
}

Turn& Turn::sharesStepWith(Turn& other) {
    carried_ = other.carried_;
    return *this;
}

void Turn::take() {
    if (auto* smoothed = std::get_if<Smoothed>(&rule_)) smoothed->press(reach());
}

void Turn::follow() {
    const stage::Point arm = reach();
    auto* smoothed = std::get_if<Smoothed>(&rule_);
    // Smoothed, from rest: a change of 10 degrees blends to 5 and then to 7.5, times the factor.
    // The carried step changes here, even if the step is then refused.
    const double step =
        smoothed ? smoothed->step(arm, carried()) : std::get<Following>(rule_).step(arm, part.rotation());
    if (refuses(step)) return;

    if (smoothed) smoothed->accept(arm);
    if (turnsPart_) part.rotateBy(step);
    turned_.send(step);
}

stage::Point Turn::reach() const {
    return pointer() - (pivotNode_ ? pivotNode_->position() : pivot_);
}

bool Turn::refuses(double step) const {
    // Stops at the first yes, so the refusals set later are not asked about that step.
    return std::ranges::any_of(refusals_, [step](const auto& refusal) { return refusal(step); });
}

}  // namespace tessark
