/*
 * Builds nested SVG groups as text, keeping the groups still open on a stack so that consecutive
 * pieces can share them.
 */
#include "Run.h"

#include <utility>

namespace bake {

void Run::add(const std::vector<Wrapper>& wrappers, const Matrix& space, const std::string& markup) {
    if (markup.empty()) return;
    size_t shared = 0;
    // Counts the outer groups that can stay open. A wrapper without a space takes on the one it
    // stands in, so its identity alone decides.
    while (shared < std::min(open_.size(), wrappers.size()) && open_[shared].identity == wrappers[shared].identity &&
           open_[shared].space == wrappers[shared].space.value_or(open_[shared].space)) {
        ++shared;
    }
    closeDownTo(shared);
    for (size_t i = shared; i < wrappers.size(); ++i) {
        const Matrix inner = wrappers[i].space.value_or(innermostSpace());
        markup_ += "<g" + transformText(innermostSpace().inverse() * inner) + wrappers[i].attributes + ">";
        open_.push_back({wrappers[i].identity, inner});
    }
    // Only the step from the innermost open group is written, since the groups around it already
    // apply the rest.
    const std::string transform = transformText(innermostSpace().inverse() * space);
    markup_ += transform.empty() ? markup : "<g" + transform + ">" + markup + "</g>";
}

std::string Run::take() {
    closeDownTo(0);
    return std::exchange(markup_, {});
}

void Run::closeDownTo(size_t depth) {
    for (; open_.size() > depth; open_.pop_back()) markup_ += "</g>";
}

}  // namespace bake
