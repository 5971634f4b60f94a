#pragma once

#include <string>

namespace bake {

// Vollkorn's usual digits are old-style: 1 looks like I, and 0 like o. A game of codes wants the lining ones.

/// Makes all text that this process draws use lining digits.
void drawLiningDigits();

/// The font with its digit characters pointed at its lining digits, for a renderer that knows no font features.
std::string withLiningDigits(const std::string& font);

}  // namespace bake
