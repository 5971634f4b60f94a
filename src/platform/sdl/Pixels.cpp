/*
 * Turns picture files into premultiplied pixels and back into PNG. WebP goes to its own decoder,
 * which writes the final format directly; other bytes have their announced size checked, are
 * decoded by SDL_image under a lock, and pass through toPixels to be premultiplied. Saving takes
 * the reverse way through toSurface, since SDL surfaces hold straight alpha. Failures come out as
 * an empty result or false, never as a half-filled picture.
 */
#include "platform/Pixels.h"

#include <SDL_image.h>
#include <webp/decode.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <mutex>

#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr int LONGEST_SIDE = 8192;

bool acceptable(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= LONGEST_SIDE && size.height <= LONGEST_SIDE;
}

// The std::size_t factor comes first, so that the whole product is worked out in that type and not
// in int.
Pixels blank(Size size) {
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
}

std::optional<Pixels> decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        return std::nullopt;
    }
    const Size size{config.input.width, config.input.height};
    if (!acceptable(size)) return std::nullopt;

    Pixels pixels = blank(size);
    // Premultiplied output, written straight into the vector: the decoder gets its address, the
    // bytes in a row and the total size, and allocates no picture of its own.
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels.rgba.data(), 4 * size.width, pixels.rgba.size()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return pixels;
}

/// Big-endian, and 0 past the end.
int wordAt(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

/// The size that a PNG or JPEG file announces. SDL_image would allocate it without asking.
Size announcedSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        // Width and height are four bytes each, at 16 and 20. A non-zero upper half means 65536 or
        // more, which is reported as an empty size and so refused.
        const bool huge = wordAt(bytes, 16) != 0 || wordAt(bytes, 20) != 0;
        return huge ? Size{} : Size{wordAt(bytes, 18), wordAt(bytes, 22)};
    }
    if (bytes.starts_with("\xFF\xD8")) {
        // Steps from segment to segment: two bytes of marker, then a length that counts its own
        // two bytes. A segment at 2 with length 16 puts the next at 20. Past the end wordAt gives
        // 0, which ends the loop.
        for (std::size_t at = 2; wordAt(bytes, at) >= 0xFF00; at += 2 + wordAt(bytes, at + 2)) {
            const bool startOfFrame = wordAt(bytes, at) >= 0xFFC0 && wordAt(bytes, at) <= 0xFFC2;
            // After the marker come the length (2 bytes) and the sample precision (1), then the
            // height and the width.
            if (startOfFrame) return {wordAt(bytes, at + 7), wordAt(bytes, at + 5)};
        }
    }
    return {};
}

/// SDL_image loads its codecs on first use, with no lock of its own.
std::mutex imageMutex;

}  // namespace

std::optional<Pixels> decodePicture(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return decodeWebp(bytes);
    // Also turns away every format that announcedSize does not know, as its empty size is not
    // acceptable.
    if (!acceptable(announcedSize(bytes))) return std::nullopt;

    const std::scoped_lock lock(imageMutex);
    const sdl::Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface) return std::nullopt;
    Pixels pixels = sdl::toPixels(*surface);
    if (pixels.rgba.empty()) return std::nullopt;
    return pixels;
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool savePng(const Pixels& pixels, const std::filesystem::path& file) {
    const sdl::Surface surface = sdl::toSurface(pixels);
    const std::scoped_lock lock(imageMutex);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Pixels sdl::toPixels(SDL_Surface& surface) {
    const Surface straight(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!straight) return {};

    Pixels pixels = blank({straight->w, straight->h});
    std::uint8_t* to = pixels.rgba.data();
    for (int y = 0; y < straight->h; ++y) {
        // Rows are found by pitch, as a surface may pad them.
        const auto* from = static_cast<const std::uint8_t*>(straight->pixels) + y * straight->pitch;
        for (int x = 0; x < straight->w; ++x, from += 4, to += 4) {
            // Rounded to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
            for (int c = 0; c < 3; ++c) to[c] = (from[c] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

sdl::Surface sdl::toSurface(const Pixels& pixels) {
    if (pixels.rgba.empty()) return nullptr;
    const auto [width, height] = pixels.size;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;

    const std::uint8_t* from = pixels.rgba.data();
    for (int y = 0; y < height; ++y) {
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            const int alpha = from[3];
            // Undoes the premultiplying: 100 at alpha 128 becomes (25500 + 64) / 128 = 199. Alpha
            // 0 would divide by zero, and a colour greater than its alpha would pass 255, hence
            // the cap.
            for (int c = 0; c < 3; ++c) to[c] = alpha == 0 ? 0 : std::min(255, (from[c] * 255 + alpha / 2) / alpha);
            to[3] = from[3];
        }
    }
    return surface;
}

}  // namespace platform
