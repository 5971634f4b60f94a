#include "Painter.h"

#include "Layers.h"

namespace bake {
namespace {

constexpr double LARGEST_SIDE = 4096;  // In pixels: what every GPU takes.
constexpr int SOLID_ALPHA = 25;        // What takes presses.
constexpr int NEARLY_OPAQUE = 250;     // Filters round a little off.
constexpr double VIEW_HEIGHT = 750;

// In units.
constexpr double BLEED = 24;     // Drawn beyond a cut, so that filters find no edge there.
constexpr double FRAY = 6;       // How far filters may eat into the edge of a background.
constexpr double PANORAMA = 60;  // A part that is opaque this far beyond the view is there to be moved.

/// Pixels and where they lie on a grid.
struct Raster {
    Surface surface;
    Rect pixels;

    Rect local(const Rect& part) const { return {part.x - pixels.x, part.y - pixels.y, part.width, part.height}; }
    bool isOpaqueIn(const Rect& part) const { return surface.leastAlphaIn(local(part)) >= NEARLY_OPAQUE; }
    Raster cropped(const Rect& part) const { return {surface.cropped(local(part)), part}; }

    Rect boundsOfAlpha(int least) const {
        const Rect found = surface.boundsOfAlpha(least);
        return {found.x + pixels.x, found.y + pixels.y, found.width, found.height};
    }
};

Grid gridFor(const Artwork& artwork, double density, const Rect& extent) {
    density = std::min(density, (LARGEST_SIDE - 8) / std::max(extent.width, extent.height));
    if (!artwork.view) return {{}, {density, density}};
    return Grid::fitting(*artwork.view, density);
}

/// Makes the pixels opaque, laying a frayed edge over the nearest whole pixel.
void makeOpaque(const Surface& surface, int fray) {
    const int width = surface.width(), height = surface.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = surface.at(x, y);
            const std::uint32_t clear = 255 - (pixel >> 24);
            if (clear == 0) continue;
            const auto under =
                surface.at(std::clamp(x, fray, width - 1 - fray), std::clamp(y, fray, height - 1 - fray));
            for (const int shift : {0, 8, 16}) pixel += (under >> shift & 255) * clear / 255 << shift;
            pixel |= 0xff000000;
        }
    }
}

bool isPanorama(const Raster& raster, const Rect& view, double density) {
    const double more = std::ceil(PANORAMA * density);
    const Rect inner = view.grown(-more);
    return std::ranges::any_of(
        std::array{Rect{view.x - more, inner.y, 1, inner.height}, Rect{view.right() + more, inner.y, 1, inner.height},
                   Rect{inner.x, view.y - more, inner.width, 1}, Rect{inner.x, view.bottom() + more, inner.width, 1}},
        [&](const Rect& line) { return raster.isOpaqueIn(line); });
}

/// The view's rectangle of the raster, if the artwork is a background that fills it.
std::optional<Raster> asBackground(const Artwork& artwork, const Raster& raster, const Grid& grid) {
    if (!artwork.view) return std::nullopt;
    const Rect view = grid.pixelsOver(*artwork.view);
    const double fray = artwork.view->height >= VIEW_HEIGHT ? std::floor(FRAY * grid.density.x) : 0;
    if (!raster.isOpaqueIn(view.grown(-fray))) return std::nullopt;
    if (!artwork.cutToView && isPanorama(raster, view, grid.density.x)) return std::nullopt;
    Raster background = raster.cropped(view);
    makeOpaque(background.surface, static_cast<int>(fray));
    return background;
}

/// What shows, with a clear pixel all round so that its edges stay smooth when it turns.
std::optional<Raster> asCutout(const Artwork& artwork, const Raster& raster, const Grid& grid) {
    const Rect limit = artwork.cutToView ? grid.pixelsOver(*artwork.view) : Rect::everything();
    const Rect shown = raster.boundsOfAlpha(1).intersection(limit);
    if (shown.empty()) return std::nullopt;
    return raster.cropped(shown.grown(1).intersection(limit));
}

void addPicture(Painting& painting, const Artwork& artwork, const Drawing& drawing, const Workshop& workshop) {
    const Rect geometry = drawing.geometry();
    const Rect limit = artwork.cutToView ? artwork.view->grown(BLEED) : Rect::everything();
    const Rect extent = geometry.contains(limit) ? limit : drawing.reach(geometry).intersection(limit);
    const Grid grid = gridFor(artwork, artwork.density, extent);
    const Rect pixels = grid.pixelsOver(extent);
    if (pixels.empty()) return;
    const Raster raster{drawInLayers(drawing, grid, pixels, workshop.layers), pixels};

    std::optional<Raster> result = asBackground(artwork, raster, grid);
    const bool opaque = result.has_value();
    if (!opaque) result = asCutout(artwork, raster, grid);
    if (!result) return;
    // Loss would be magnified in a coarse picture, and saves nothing on a small one.
    painting.webp = result->surface.toWebp(artwork.density < 0.6 || result->pixels.area() < 96 * 96);
    painting.picture = {artwork.id(), grid.unitsOf(result->pixels), opaque};
}

std::optional<stage::HitShape> hitShapeOf(const Artwork& artwork, const Drawing& drawing, const Rect& limit) {
    const Rect extent = drawing.geometry().intersection(limit);
    if (extent.empty()) return std::nullopt;
    const Grid grid = gridFor(artwork, std::max(artwork.density / 1.5, 0.25), extent);
    const Rect pixels = grid.pixelsOver(extent);
    if (pixels.empty()) return std::nullopt;
    const Raster whole{drawInLayers(drawing, grid, pixels, std::nullopt), pixels};
    const Rect solid = whole.boundsOfAlpha(SOLID_ALPHA);
    if (solid.empty()) return std::nullopt;

    const Surface cells = whole.cropped(solid).surface;
    stage::HitShape shape{grid.unitsOf(solid), cells.width(), cells.height()};
    std::uint32_t index = 0;
    for (const std::uint32_t cell : cells.pixels()) {
        const bool wasInside = shape.flips.size() % 2 == 1;
        if ((cell >> 24 >= SOLID_ALPHA) != wasInside) shape.flips.push_back(index);
        ++index;
    }
    return shape;
}

Painting paintAfresh(const Artwork& artwork, const Inliner& inliner, const Workshop& workshop) {
    const Drawing drawing{inliner.definitionsFor(artwork.markup), artwork.markup};
    Painting painting;
    if (!artwork.pressArea) addPicture(painting, artwork, drawing, workshop);
    const bool isCut = artwork.cutToView || (painting.picture && painting.picture->opaque);
    painting.hit = hitShapeOf(artwork, artwork.pressArea ? drawing.asPressArea() : drawing.pressable(),
                              isCut ? *artwork.view : Rect::everything());
    return painting;
}

// The cache holds a line of layout and then the WebP.

std::string toBytes(const Painting& painting) {
    return stage::Layout{.picture = painting.picture, .hit = painting.hit}.toJson() + '\n' + painting.webp;
}

Painting fromBytes(std::string_view bytes) {
    const size_t lineEnd = bytes.find('\n');
    auto layout = stage::Layout::fromJson(bytes.substr(0, lineEnd));
    if (!layout) throw std::runtime_error("a picture is too large for a layout");
    return {std::move(layout->picture), std::move(layout->hit), std::string(bytes.substr(lineEnd + 1))};
}

}  // namespace

Painting paint(const Artwork& artwork, const Inliner& inliner, const Workshop& workshop) {
    try {
        return fromBytes(
            workshop.cache.get(artwork.id(), [&] { return toBytes(paintAfresh(artwork, inliner, workshop)); }));
    } catch (const std::runtime_error& error) {
        throw ContentError(artwork.origin + ": " + error.what());
    }
}

}  // namespace bake
