#pragma once

#include "stage/Clip.h"

namespace tessark::room3 {

enum class Colour { none, blue, green, red };

/// A colour's parts: every view has the wash, the views that look at its figure have the symbol, and those that show
/// the lit globe may colour its glass.
struct ColourLight {
    Colour colour;
    const char* wash;
    const char* symbol;
    const char* globe;
};

inline constexpr ColourLight COLOUR_LIGHTS[] = {
    {Colour::blue, "blue", "symbol_blue", "globe_blue"},
    {Colour::green, "green", "symbol_green", "globe_green"},
    {Colour::red, "red", "symbol_red", "globe_red"},
};

/// Shows a view's parts of one colour and hides those of the others.
inline void showColour(stage::Clip& view, Colour colour) {
    for (const ColourLight& light : COLOUR_LIGHTS) {
        const bool lit = light.colour == colour;
        view.child(light.wash).setVisible(lit);
        if (stage::Node* symbol = view.find(light.symbol)) symbol->setVisible(lit);
        if (stage::Node* globe = view.find(light.globe)) globe->setVisible(lit);
    }
}

}  // namespace tessark::room3
