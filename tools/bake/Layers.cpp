/*
 * Splits a drawing into layers and paints them in order onto one surface. Splitter walks the
 * markup, gathers neighbouring cheap nodes into shared layers and gives costly ones that do not
 * blend a layer apart, each wrapped in the groups that it came from. Shared layers are drawn
 * straight onto the result. The others are drawn on surfaces cut to their reach, or taken from the
 * cache, and then laid in place.
 */
#include "Layers.h"

#include <cstring>
#include <sstream>

#include "Inliner.h"

namespace bake {
namespace {

constexpr double SMALL_PICTURE = 256 * 256;  // In pixels: not worth taking apart.
constexpr double SMALL_LAYER = 100 * 100;    // Drawn as soon as read back.
constexpr double FILTER_MARGIN = 24;         // In pixels. A filter's steps reach further than its result shows.

struct Layer {
    std::string markup;
    bool apart = false;  ///< on a surface of its own
};

std::string printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// Takes a drawing apart, down through the groups and uses that only hand attributes on.
class Splitter {
public:
    explicit Splitter(const Drawing& drawing) {
        // A fragment may have many top nodes and no single root. Text of white space alone is
        // kept, as it can be the gap between two words.
        constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata;
        definitions_.load_string(drawing.definitions.c_str(), OPTIONS);
        markup_.load_string(drawing.markup.c_str(), OPTIONS);
        for (const pugi::xml_node node : markup_) add(node, "", "");
    }

    const std::vector<Layer>& layers() const { return layers_; }

    /// The markup with just the definitions that it needs.
    Drawing drawingOf(const Layer& layer) const {
        const auto definitionOf = [&](std::string_view id) {
            return printed(definitions_.find_child_by_attribute("id", std::string(id).c_str()));
        };
        return {gatherDefinitions(layer.markup, definitionOf), layer.markup};
    }

private:
    static bool needsSurface(pugi::xml_node node) {
        return node.attribute("filter") || node.attribute("opacity") || node.attribute("mask");
    }

    /// The definition that an attribute refers to.
    pugi::xml_node target(pugi::xml_attribute attribute) const {
        const auto references = referencesIn(attribute);
        if (references.empty()) return {};
        return definitions_.find_child_by_attribute("id", std::string(references[0].substr(1)).c_str());
    }

    bool holds(pugi::xml_node node, bool (*test)(pugi::xml_node)) const {
        if (!node) return false;
        // A use counts for what it refers to, so a filter is found through any number of them.
        return test(node) || holds(target(node.attribute("href")), test) ||
               std::any_of(node.begin(), node.end(), [&](pugi::xml_node child) { return holds(child, test); });
    }

    bool onlyHandsOn(pugi::xml_node node) const {
        // These act on a group as a whole. Given to each member instead, an opacity of 0.5 would
        // let overlapping members show through one another.
        if (needsSurface(node) || node.attribute("style")) return false;
        // Clip units may be measured on the box of the group, which need not be the box of one
        // member.
        if (node.name() == std::string_view("g"))
            return !target(node.attribute("clip-path")).attribute("clipPathUnits");
        return node.name() == std::string_view("use") && !node.attribute("clip-path") &&
               target(node.attribute("href")).name() != std::string_view("symbol");
    }

    void add(pugi::xml_node node, const std::string& opening, const std::string& closing) {
        const bool isCostly = holds(node, needsSurface);
        if (isCostly && onlyHandsOn(node)) return addMembers(node, opening, closing);

        // A style may blend with what lies below, which a surface of its own would not have.
        const bool blends =
            node.attribute("style") ||
            (!needsSurface(node) && holds(node, [](pugi::xml_node n) { return !!n.attribute("style"); }));
        const bool apart = isCostly && !blends;
        // Cheap, cheap, costly, cheap makes three layers: the first two share one, and the last
        // starts anew because it must lie above the costly one.
        if (apart || layers_.empty() || layers_.back().apart) layers_.push_back({.apart = apart});
        layers_.back().markup += opening + printed(node) + closing;
    }

    void addMembers(pugi::xml_node node, std::string opening, const std::string& closing) {
        opening += "<g";
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (isOneOf(attribute.name(), {"id", "href", "x", "y"})) continue;
            opening += attributeText(attribute.name(), attribute.value());
        }
        if (const pugi::xml_node used = target(node.attribute("href"))) {
            // SVG applies x and y inside the transform of the use, so they become a group within
            // it.
            const Point offset{node.attribute("x").as_double(), node.attribute("y").as_double()};
            add(used, opening + "><g" + transformText(Matrix::translation(offset)) + ">", "</g></g>" + closing);
        } else {
            for (const pugi::xml_node child : node) add(child, opening + ">", "</g>" + closing);
        }
    }

    pugi::xml_document definitions_, markup_;
    std::vector<Layer> layers_;
};

Surface drawCached(const Drawing& drawing, const Grid& grid, const Rect& pixels, const Cache& cache) {
    // The markup names its definitions by their hashes, so it stands for them in the key. The two
    // rectangles fix scale and position.
    const std::string key = hashOf(toText(grid.unitsOf(pixels)) + ' ' + toText(pixels) + drawing.markup);
    const std::string bytes = cache.get(key, [&] {
        const Surface drawn = drawing.draw(grid, pixels);
        return std::string(reinterpret_cast<const char*>(drawn.pixels().data()), drawn.pixels().size_bytes());
    });
    Surface surface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Bounded by the shorter of the two, so an entry of another length cannot overrun the surface.
    std::memcpy(surface.pixels().data(), bytes.data(), std::min(bytes.size(), surface.pixels().size_bytes()));
    // Cairo must be told of pixels that were written without it.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

Surface drawInLayers(const Drawing& drawing, const Grid& grid, const Rect& pixels, const std::optional<Cache>& layers) {
    if (pixels.area() < SMALL_PICTURE) return drawing.draw(grid, pixels);
    Surface surface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Splitter splitter(drawing);
    for (const Layer& layer : splitter.layers()) {
        const Drawing piece = splitter.drawingOf(layer);
        if (!layer.apart) {
            piece.drawOnto(surface, grid.unitsOf(pixels));
            continue;
        }
        const Rect reach = grid.pixelsOver(piece.reach(piece.geometry()));
        // Cutting to the picture comes last, so that the margin never reaches past it.
        const Rect place = reach.grown(piece.hasFilters() ? FILTER_MARGIN : 1).intersection(pixels);
        if (reach.empty() || place.empty()) continue;
        const bool worthKeeping = layers && piece.hasFilters() && place.area() > SMALL_LAYER;
        // place is in pixels of the grid, but the surface counts from its own corner: 130 in a
        // picture that starts at 100 is laid at 30.
        surface.lay(worthKeeping ? drawCached(piece, grid, place, *layers) : piece.draw(grid, place),
                    place.corner() - pixels.corner());
    }
    return surface;
}

}  // namespace bake
