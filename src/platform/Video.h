#pragma once

#include <memory>
#include <span>

#include "platform/Pixels.h"

namespace platform {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A corner of a triangle: a place on the target in pixels, a premultiplied colour and a place on the texture (0 to 1).
struct Vertex {
    float x, y;
    std::uint8_t red, green, blue, alpha;
    float u, v;
};

/// How a premultiplied source meets what is already there.
enum class Blend {
    replace,   ///< source
    over,      ///< source + target * (1 - source alpha)
    add,       ///< source + target, the target's alpha kept
    multiply,  ///< source * target + target * (1 - source alpha), the target's alpha kept
    mask,      ///< target * source alpha
};

/// A picture on the GPU, sampled smoothly. It must not outlive the Video that made it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
};

/// Draws textured triangles into textures, and shows one of them in the window.
class Video {
public:
    virtual ~Video() = default;

    /// The real pixels that the screen takes up in the window, its letterbox bars not counted.
    virtual Size pixelSize() const = 0;

    /// Gives null when the GPU refuses, as does createTarget.
    virtual std::unique_ptr<Texture> createTexture(const Pixels& pixels) = 0;
    virtual std::unique_ptr<Texture> createTarget(Size size) = 0;

    /// Sends the drawing that follows to `target`, and there only into `clip`.
    virtual void aim(Texture& target, PixelRect clip) = 0;

    /// Draws three vertices a triangle; with no texture, in their plain colours.
    virtual void draw(Texture* texture, std::span<const Vertex> triangles, Blend blend) = 0;

    /// Puts a block of a texture of the target's size in the same place of the target, pixel for pixel, its colours
    /// multiplied by those of `tint` (0xRRGGBB).
    virtual void copy(Texture& source, PixelRect block, std::uint32_t tint) = 0;

    virtual Pixels read(Texture& target) = 0;

    /// Shows a finished frame in the window, copying it there whole.
    virtual void present(Texture& frame) = 0;

    /// Shows a finished frame that differs from the one shown before it only in `changed`, copying into the window no
    /// more than the window lacks of it where the window can say what it still holds. Gives the share of the frame
    /// that was copied.
    virtual double presentChanges(Texture& frame, std::span<const PixelRect> changed) {
        (void)changed;
        present(frame);
        return 1;
    }

    /// Whether `presentChanges` can copy less than the whole frame, the window saying what its back buffer holds.
    virtual bool mendsWindow() const { return false; }

    /// The window's own pixels as a target of the screen's pixel size, where the screen fills the window exactly; null
    /// where it is letterboxed or cannot be drawn into. What is drawn there shows at the next `show`, and the whole of
    /// it has to be drawn each time.
    virtual Texture* windowTarget() { return nullptr; }

    /// Shows what was drawn into `windowTarget`. The frame shown after it is copied whole.
    virtual void show() {}
};

}  // namespace platform
