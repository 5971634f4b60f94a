#pragma once

#include <optional>
#include <string>

#include "Syntax.h"

namespace bake {

/// An order for one picture and its hit shape.
struct Artwork {
    std::string markup;        ///< as the Inliner writes it
    double density = 1;        ///< pixels a unit
    std::optional<Rect> view;  ///< the viewBox, for artwork that may be the background of a whole view
    bool cutToView = false;    ///< even if it turns out to be no such thing
    bool pressArea = false;    ///< has a hit shape alone
    std::string origin;        ///< its file, for messages

    /// Equal for orders that give the same result.
    std::string id() const;
};

}  // namespace bake
