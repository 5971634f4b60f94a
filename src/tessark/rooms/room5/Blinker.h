#pragma once

#include "stage/Node.h"

namespace tessark::room5 {

/// Warning lamps that dim for a second and brighten for a second, for as long as they are wanted. They never go dark,
/// so a lamp that is on never looks like one that is off. A cycle always runs to its end, unless a newer fade of the
/// lamps takes its place.
class Blinker : public stage::Owner {
public:
    Blinker(
        const Owner& view, std::vector<stage::Node*> lamps, std::function<bool()> wanted = [] { return true; })
        : Owner(Within{view}), lamps_(std::move(lamps)), wanted_(std::move(wanted)) {}

    /// While a cycle runs, this starts it afresh.
    void start() {
        if (wanted_()) fadeTo(DIM).then([this] { fadeTo(1).then(&Blinker::start); });
    }

private:
    static constexpr double DIM = 0.45;

    /// Gives the last lamp's fade.
    stage::Tween& fadeTo(double alpha) {
        stage::Tween* fade = nullptr;
        for (stage::Node* lamp : lamps_) fade = &tween(*lamp, 1).alpha(alpha);
        return *fade;
    }

    std::vector<stage::Node*> lamps_;
    std::function<bool()> wanted_;
};

}  // namespace tessark::room5
