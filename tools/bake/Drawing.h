#pragma once

#include <string>

#include "Surface.h"

namespace bake {

/// Lays pixels over the plane of units.
struct Grid {
    Point origin;
    Point density;  ///< pixels a unit, across and down

    /// With the edges of the rectangle on edges of pixels, and at least this density.
    static Grid fitting(const Rect& rect, double density);

    /// The whole pixels that cover a rectangle of units.
    Rect pixelsOver(const Rect& units) const;
    Rect unitsOf(const Rect& pixels) const;
};

/// Markup with all the definitions that it needs: what librsvg can measure and draw.
struct Drawing {
    std::string definitions;
    std::string markup;

    bool hasFilters() const { return definitions.find("<filter") != std::string::npos; }

    /// What takes presses: no filters, and nothing that lets presses through.
    Drawing pressable() const;

    /// Every shape solid, or its stroke alone if it has a width for one.
    Drawing asPressArea() const;

    /// The box around the fills and strokes.
    Rect geometry() const;

    /// A box around all that shows. Filters take that beyond the geometry.
    Rect reach(const Rect& geometry) const;

    Surface draw(const Grid& grid, const Rect& pixels) const;

    /// Draws a rectangle of units over the whole of a surface.
    void drawOnto(Surface& surface, const Rect& units) const;
};

}  // namespace bake
