/*
 * Keeps pictures in cairo image surfaces and carries them to and from WebP and PNG. Cairo holds
 * colours premultiplied by alpha: the WebP decoder is asked for that form, and the encoder gets a
 * copy with the alpha divided out. Painting goes through cairo, while the scans read its memory
 * through the pointer that the constructor takes.
 */
#include "Surface.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <bit>
#include <stdexcept>

namespace bake {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are decoded as the bytes B, G, R, A");

// Rounds to the nearest value: 0x80400000 has alpha 128 and red 64, and (64 * 255 + 64) / 128
// gives red 128. Alpha 0 would divide by zero. The limit of 255 keeps a colour greater than its
// alpha from spilling into the next channel.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

WebPConfig webpSettings(bool lossless) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw std::runtime_error("libwebp is of the wrong version");
    config.lossless = lossless;
    config.quality = lossless ? 40 : 80;  // Without loss, this is the effort.
    config.method = lossless ? 3 : 4;
    config.use_sharp_yuv = 1;
    config.sns_strength = 90;  // Spends the bits on smooth stretches, where blocks would show.
    return config;
}

}  // namespace

// The class declares surface_ before data_, so get() has a surface to ask here. When cairo fails
// it returns a surface in an error state, not null, hence the status check. Using width_ as the
// row length relies on ARGB32 rows having no padding.
Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      data_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get()))),
      width_(width) {
    if (cairo_surface_status(get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("a picture is too large");
}

Surface Surface::fromWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("a picture is no WebP");
    }
    Surface surface(config.input.width, config.input.height);
    config.output.colorspace = MODE_bgrA;
    // The decoder writes straight into the surface's memory, which remains the surface's to free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(surface.data_), surface.width() * 4,
                            surface.pixels().size_bytes()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("a picture is damaged");
    // Cairo has to be told of pixels that were written without it.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::span<std::uint32_t> Surface::pixels() const {
    return {data_, width_ * height()};
}

Rect Surface::boundsOfAlpha(int least) const {
    const int columns = width(), rows = height();
    Rect found;
    for (int y = 0; y < rows; ++y) {
        // Alphas 0, 9, 0, 200, 0 with a least of 5 end at left 1 and right 4, a strip 3 wide. A
        // row without such a pixel closes up and adds nothing.
        int left = 0, right = columns;
        while (left < right && alphaAt(left, y) < least) ++left;
        while (left < right && alphaAt(right - 1, y) < least) --right;
        if (left < right) found = found.united({double(left), double(y), double(right - left), 1});
    }
    return found;
}

int Surface::leastAlphaIn(const Rect& part) const {
    if (!bounds().contains(part)) return 0;
    int least = 255;
    for (int y = static_cast<int>(part.y); y < part.bottom() && least > 0; ++y) {
        for (int x = static_cast<int>(part.x); x < part.right(); ++x) least = std::min(least, alphaAt(x, y));
    }
    return least;
}

Surface Surface::cropped(const Rect& part) const {
    Surface result(static_cast<int>(part.width), static_cast<int>(part.height));
    // A part at (10, 20) lays this surface at (-10, -20), which brings that pixel to (0, 0). What
    // lies beyond the edges stays transparent.
    result.lay(*this, part.corner() * -1);
    return result;
}

void Surface::lay(const Surface& other, Point corner) {
    const Context pen = context();
    cairo_set_source_surface(pen.get(), other.get(), corner.x, corner.y);
    cairo_paint(pen.get());
}

std::string Surface::toWebp(bool lossless) const {
    std::vector<std::uint32_t> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), unpremultiplied);

    std::string bytes;
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) throw std::runtime_error("libwebp is of the wrong version");
    picture.use_argb = 1;
    // The buffer is only lent, so WebPPictureFree leaves it to the vector.
    picture.argb = straight.data();
    picture.width = picture.argb_stride = width();
    picture.height = height();
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const WebPConfig config = webpSettings(lossless);
    const bool encoded = WebPEncode(&config, &picture);
    // This comes before the throw, so that a failed encoding releases its memory too.
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("a picture cannot be encoded");
    return bytes;
}

// Cairo divides out the alpha itself when it writes PNG.
std::string Surface::toPng() const {
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("a picture cannot be encoded");
    }
    return bytes;
}

}  // namespace bake
