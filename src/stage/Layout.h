#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Ease.h"
#include "stage/Geometry.h"

namespace stage {

/// Where a node stands in its parent: scaled first, then slanted, turned and moved.
struct Pose {
    Point position;
    double rotation = 0;  ///< degrees clockwise
    double scaleX = 1;
    double scaleY = 1;
    double skew = 0;  ///< how much further than the x axis the y axis is turned, in degrees

    static Pose of(const Matrix& matrix);
    Matrix matrix() const;
};

enum class Blend { normal, add, multiply };

/// The numbers of a node that tweens and key frames can move.
enum class Property { x, y, rotation, scaleX, scaleY, alpha };

/// The shape that takes presses: a grid of cells over `area`. `flips` lists, in reading order, the index of each cell
/// at which outside turns to inside or back.
struct HitShape {
    Rect area;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint32_t> flips;

    bool contains(Point point) const;
};

/// A baked picture, `pictures/<id>.webp` in the package, and the rectangle that it is stretched over.
struct BakedPicture {
    std::string id;
    Rect area;
    bool opaque = false;
};

/// The look of a text field, whose top left corner is its origin. Colours are 0xRRGGBB.
struct TextStyle {
    double width = 0;
    double height = 0;
    double size = 24;
    bool bold = false;
    std::uint32_t colour = 0;
    std::optional<std::uint32_t> shadow;
    double alignX = 0;  ///< 0 left, 0.5 centred, 1 right
    double alignY = 0;  ///< 0 top, 0.5 middle
    std::string text;
};

/// The key frames of one property, in the order of their frames.
struct KeyTrack {
    struct Key {
        int frame = 1;
        double value = 0;
        Ease ease = Ease::linear;  ///< of the way to this key
    };

    Property property = Property::x;
    std::vector<Key> keys;

    double at(int frame) const;
};

/// What the baker makes of an SVG, `layouts/<folder>/<asset>.json` in the package: a tree that nodes are built from.
///
/// An entry with `text` is a text field. Any other is a clip, which shows its `picture`, takes presses in its `hit`
/// shape and has its `children` above both, the last one topmost.
struct Layout {
    std::string name;       ///< the instance name; empty for plain artwork; at the root, the asset's name
    std::string className;  ///< the registered class to build it as, if any
    std::string label;      ///< the text id of a label clip, and after a space its frame if that is not 1
    Rect box;               ///< at the root, the viewBox

    Pose pose;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    Blend blend = Blend::normal;
    std::string mask;  ///< the sibling that masks it
    std::optional<Rect> crop;

    int frames = 1;      ///< the length of its own timeline
    int firstFrame = 0;  ///< the frames of its parent that it shows on; 0 for all
    int lastFrame = 0;
    std::vector<KeyTrack> tracks;  ///< how the frames of its parent move it

    std::optional<BakedPicture> picture;
    std::optional<HitShape> hit;
    std::optional<TextStyle> text;
    std::vector<Layout> children;

    std::string toJson() const;

    /// Gives nothing for text that is no layout.
    static std::optional<Layout> fromJson(std::string_view json);
};

}  // namespace stage
