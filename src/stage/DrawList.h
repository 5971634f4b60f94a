#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Pixels.h"
#include "stage/Layout.h"

namespace stage {

class Image;
struct Layer;
struct Masked;

/// One line of text, drawn in the tint of its draw.
struct Lettering {
    std::string text;
    double size;
    bool bold;
    double width;
};

/// Triangles of one colour, drawn in the tint of their draw, which a shape gives as that colour. A corner's coverage
/// fades edges out.
struct Mesh {
    struct Corner {
        Point point;
        double coverage = 1;
    };

    std::vector<Corner> corners;
    std::uint32_t colour;
    Rect bounds;

    bool contains(Point point) const;
};

/// One thing to draw. What it points to never changes, so two equal draws give equal pixels.
struct Draw {
    using Source =
        std::variant<std::shared_ptr<const Image>, std::shared_ptr<const Lettering>, std::shared_ptr<const Mesh>,
                     std::shared_ptr<const Layer>, std::shared_ptr<const Masked>>;

    Source source;
    Rect area;  ///< what the source covers, before `matrix`
    Matrix matrix;
    Rect clip;  ///< after `matrix`
    double alpha = 1;
    std::uint32_t tint = 0xffffff;
    Blend blend = Blend::normal;

    Rect bounds() const { return (matrix * area).intersection(clip); }

    /// Whether nothing below shows through its bounds.
    bool opaque() const;

    bool operator==(const Draw& other) const;
};

/// All that a frame or a picture is made of, bottom first. It is plain data: making one needs no GPU.
using DrawList = std::vector<Draw>;

/// Rows for red, green, blue and alpha; each holds the factors of the four and an offset, on the scale 0 to 255.
using ColourMatrix = std::array<std::array<double, 5>, 4>;

/// Draws that are rendered once into a texture of their own and shown from there.
struct Layer {
    DrawList draws;
    std::optional<ColourMatrix> colours;
};

/// Draws that show only where others are drawn.
struct Masked {
    DrawList draws;
    DrawList mask;
};

/// Where and how a node adds its draws to a list.
struct Brush {
    DrawList* list;
    Matrix matrix{};
    Rect clip = Rect::everything();
    double alpha = 1;
    Blend blend = Blend::normal;

    void draw(Draw::Source source, Rect area, std::uint32_t tint = 0xffffff) const;
    Brush transformed(const Matrix& inner) const;
    Brush cropped(Rect local) const;
};

/// The alpha, 0 to 1, that a list leaves at a point. Lettering does not count.
double alphaAt(const DrawList& list, Point point);

}  // namespace stage
