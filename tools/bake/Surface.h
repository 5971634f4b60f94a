#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Syntax.h"

namespace bake {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels of premultiplied 0xAARRGGBB, transparent at first.
class Surface {
public:
    Surface(int width, int height);

    static Surface fromWebp(std::string_view bytes);

    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    Rect bounds() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    std::span<std::uint32_t> pixels() const;
    std::uint32_t& at(int x, int y) const { return data_[static_cast<size_t>(y) * width_ + x]; }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }

    cairo_surface_t* get() const { return surface_.get(); }
    Context context() const { return {cairo_create(get()), cairo_destroy}; }

    /// The box around the pixels that have at least this alpha.
    Rect boundsOfAlpha(int least) const;

    /// The least alpha in a rectangle of whole pixels. It is 0 beyond the edges.
    int leastAlphaIn(const Rect& part) const;

    /// A rectangle of whole pixels, which may reach beyond the edges.
    Surface cropped(const Rect& part) const;

    /// Paints another surface over this one, with its corner at a whole pixel.
    void lay(const Surface& other, Point corner);

    /// Alpha is kept exactly either way.
    std::string toWebp(bool lossless) const;
    std::string toPng() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::uint32_t* data_;
    size_t width_;
};

}  // namespace bake
