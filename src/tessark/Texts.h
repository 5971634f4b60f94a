#pragma once

#include <string_view>

namespace tessark {

/// Every word that the player reads outside the art.
class Texts {
public:
    /// XML: a `lang` element for each id, and in it an element for each language.
    static const std::string_view texts;
};

}  // namespace tessark
