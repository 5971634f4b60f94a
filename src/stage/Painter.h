#pragma once

#include <span>
#include <unordered_map>

#include "platform/Typesetter.h"
#include "platform/Video.h"
#include "stage/Decoder.h"
#include "stage/DrawList.h"

namespace stage {

/// Turns draw lists into pixels, and keeps a texture for each picture, line of text and layer while that is in use.
class Painter {
public:
    /// Where a list is painted: `matrix` takes it to the pixels of `texture`, of which only `region` is touched.
    struct Canvas {
        platform::Texture& texture;
        Matrix matrix;
        platform::PixelRect region;
    };

    Painter(platform::Video& video, platform::Typesetter& typesetter) : video_(video), typesetter_(typesetter) {}

    /// Starts to decode a picture that will be needed.
    void prepare(const std::shared_ptr<const Image>& image, bool urgent);

    /// What a list is painted over.
    enum class Ground { black, nothing, kept };

    /// Waits for the pictures of a list to be decoded, and makes textures of them.
    void keep(std::span<const Draw> list);

    /// Replaces the canvas's region by the list, over black, over nothing, or over what the region holds.
    void paint(std::span<const Draw> list, const Canvas& canvas, Ground ground);

    /// The blocks of a draw's area, in shares of it, outside which it leaves no ink. Until its picture has been
    /// painted once, that is the whole area.
    std::span<const Rect> inked(const Draw& draw) const;

    /// The blocks of a draw's area, in shares of it, in which its picture is opaque: none until it has been painted.
    std::span<const Rect> solid(const Draw& draw) const;

    /// The colour, as 0xRRGGBB, of a draw's picture where that is opaque and of one colour all over, once it has been
    /// painted.
    std::optional<std::uint32_t> flat(const Draw& draw) const;

    /// The blocks of a draw's area, in shares of it, in which its transparent picture is opaque black: none until it
    /// has been painted.
    std::span<const Rect> dark(const Draw& draw) const;

    /// Lays the region of a texture of the canvas's size over the same region of the canvas, pixel for pixel.
    void lay(platform::Texture& texture, const Canvas& canvas, platform::Blend blend);

    /// Starts a frame of that size whose repaints lie in `extent`. Each masked draw in it is composed once for the
    /// whole extent and copied from there, and not once for each patch.
    void beginFrame(platform::Size size, platform::PixelRect extent);

    /// Ends the frame, and frees the composites that it did not need.
    void endFrame();

    /// Frees the textures of what is no longer held, and of the pictures that have not been in the lists to be
    /// drawn for a while, unless they are kept ready. This is the list of the frame to come.
    void sweep(const DrawList& list);

    bool decoding() const { return decoder_.busy(); }
    std::size_t bytes() const;

    int drawCount = 0;
    double pixelCount = 0;

private:
    struct Kept {
        std::weak_ptr<const void> source;
        std::unique_ptr<platform::Texture> texture;
        std::vector<Rect> inked{{0, 0, 1, 1}};
        std::vector<Rect> solid;
        std::optional<std::uint32_t> flat;
        std::vector<Rect> dark;
        double density = 0;  ///< pixels a unit; for lettering, its size in pixels
        const Image* picture = nullptr;
        std::uint64_t listed = 0;  ///< the last list that held the picture
    };

    void markListed(const DrawList& list);

    /// What is kept for a draw's picture, once it has been painted.
    const Kept* painted(const Draw& draw) const;

    /// Waits for the pictures to be decoded, and makes textures of them.
    void keepAll(std::vector<std::shared_ptr<const Image>> images);

    void paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Image>& image);
    void paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Lettering>& lettering);
    void paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Mesh>& mesh);
    void paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Layer>& layer);
    void paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Masked>& masked);

    /// Stretches a texture over `area` of the canvas's space.
    void stamp(const Kept& kept, Rect area, const Draw& draw, const Canvas& canvas);

    /// Copies the block `from` of a texture, or plain colour, over the whole of the canvas's region.
    void copy(platform::Texture* texture, Rect from, const Canvas& canvas, platform::Vertex colour,
              platform::Blend blend);

    std::unique_ptr<platform::Texture> renderLayer(const Layer& layer, Rect area, double density);
    platform::Texture* scratch(std::size_t index, platform::Size size);
    static platform::Texture* atLeast(std::unique_ptr<platform::Texture>& texture, platform::Size size,
                                      platform::Video& video);

    /// A masked draw of this frame as it was composed, over `region` of the frame, in the composite `slot`.
    struct Composed {
        const Masked* masked;
        Matrix matrix;
        platform::PixelRect region;
        std::size_t slot;
    };
    const Composed* composed(const Masked& masked, const Matrix& matrix, Rect area);

    platform::Video& video_;
    platform::Typesetter& typesetter_;
    Decoder decoder_;
    std::unordered_map<const void*, Kept> kept_;
    std::uint64_t lists_ = 0;
    std::vector<std::unique_ptr<platform::Texture>> scratch_;
    std::size_t scratchInUse_ = 0;
    int layersInUse_ = 0;
    platform::Size frameSize_;
    platform::PixelRect extent_;
    std::vector<Composed> composed_;
    std::size_t mostComposed_ = 0;  ///< composites that a frame has needed since the last was ended
    std::vector<std::unique_ptr<platform::Texture>> composites_;
};

}  // namespace stage
