#pragma once

#include <algorithm>

#include <array>

#include <optional>

namespace tessark::room10 {

/// Eight discs in nine slots. Slot 0 is the centre, joined to all; 1 to 8 run clockwise round it from the top.
struct DiscRing {
    static constexpr int CENTRE = 0;
    static constexpr int DISCS = 8;

    /// The disc in each slot, 0 for none.
    std::array<int, DISCS + 1> slots{0, 6, 7, 8, 1, 2, 4, 5, 3};

    /// Moves a slot's disc into the empty slot if the two are joined, and says which that was.
    std::optional<int> move(int from) {
        const int to = static_cast<int>(std::ranges::find(slots, 0) - slots.begin());
        const bool neighbours = from % DISCS + 1 == to || to % DISCS + 1 == from;
        if (from == to || !(from == CENTRE || to == CENTRE || neighbours)) return std::nullopt;
        std::swap(slots[from], slots[to]);
        return to;
    }

    bool solved() const { return std::ranges::is_sorted(slots); }
};

}  // namespace tessark::room10
