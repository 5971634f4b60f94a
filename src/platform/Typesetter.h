#pragma once

#include <string>
#include <string_view>

#include "platform/Pixels.h"

namespace platform {

/// Measures and draws single lines of UTF-8 text in one typeface. Sizes are the height of the em.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Takes the two font files. False when either is no font.
    virtual bool load(std::string regular, std::string bold) = 0;

    /// Both measures are in proportion to `size`, whatever the pixels that the line is later drawn on.
    virtual double width(std::string_view line, double size, bool bold) = 0;
    virtual double lineHeight(double size) = 0;

    /// The line in white, its top left corner at (0, 0).
    virtual Pixels draw(std::string_view line, int pixelSize, bool bold) = 0;
};

}  // namespace platform
