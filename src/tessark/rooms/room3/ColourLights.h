#pragma once

#include "stage/Clip.h"

namespace tessark::room3 {

enum class Colour { none, blue, green, red };

/// A colour's parts: every view has the wash, and the views that look at its figure have the symbol.
struct ColourLight {
    Colour colour;
    const char* wash;
    const char* symbol;
};

inline constexpr ColourLight COLOUR_LIGHTS[] = {
    {Colour::blue, "blue", "symbol_blue"},
    {Colour::green, "green", "symbol_green"},
    {Colour::red, "red", "symbol_red"},
};

/// Shows a view's parts of one colour and hides those of the others.
inline void showColour(stage::Clip& view, Colour colour) {
    for (const ColourLight& light : COLOUR_LIGHTS) {
        const bool lit = light.colour == colour;
        view.child(light.wash).setVisible(lit);
        if (stage::Node* symbol = view.find(light.symbol)) symbol->setVisible(lit);
    }
}

}  // namespace tessark::room3
