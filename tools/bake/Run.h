#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Syntax.h"

namespace bake {

/// A group around some artwork, which every picture made of that artwork has to repeat.
struct Wrapper {
    const void* identity = nullptr;
    std::string attributes;

    /// From the group's coordinates to the picture's, if it has an effect that depends on them.
    std::optional<Matrix> space;
};

/// The markup of one picture, gathered element by element. Neighbours from one group share its wrapper.
class Run {
public:
    /// `space` maps the coordinates that the markup is written in to the picture's.
    void add(const std::vector<Wrapper>& wrappers, const Matrix& space, const std::string& markup);

    /// Gives the markup and starts afresh.
    std::string take();

private:
    struct Open {
        const void* identity;
        Matrix space;
    };

    Matrix innermostSpace() const { return open_.empty() ? Matrix{} : open_.back().space; }
    void closeDownTo(size_t depth);

    std::string markup_;
    std::vector<Open> open_;
};

}  // namespace bake
