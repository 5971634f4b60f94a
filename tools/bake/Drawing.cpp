/*
 * Draws and measures SVG markup with librsvg. Each call wraps the markup in a document whose
 * viewBox is the area wanted, so that this area fills the viewport. A Grid converts between the
 * drawing's units and whole pixels. Variants for hit shapes are made by editing the markup, and
 * the extent of filters is found by drawing a small picture and looking at its alpha.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    // The message is copied before the error that owns it is freed.
    const std::string message = error ? error->message : "failed";
    g_clear_error(&error);
    throw std::runtime_error("librsvg: " + message);
}

/// The inner <svg> keeps percentages to those of a view, whichever area is drawn.
Handle load(const Drawing& drawing, const Rect& area) {
    // Without preserveAspectRatio="none" the area would keep its proportions and leave a margin
    // wherever a grid's densities differ across and down.
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none")" +
                             attributeText("viewBox", toText(area)) + "><defs>" + drawing.definitions +
                             R"(</defs><svg width="1333" height="750" overflow="visible">)" + drawing.markup +
                             "</svg></svg>";
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) fail(error);
    return {handle, g_object_unref};
}

using Edit = std::function<void(pugi::xml_node)>;

void editBelow(pugi::xml_node parent, const Edit& edit) {
    for (const pugi::xml_node child : parent) {
        if (child.type() != pugi::node_element) continue;
        // Edits a node before going into it, so children that the edit removes are not visited.
        edit(child);
        editBelow(child, edit);
    }
}

std::string edited(const std::string& markup, const Edit& edit) {
    pugi::xml_document document;
    // Markup may have several top elements, which needs parse_fragment. Text made of spaces alone
    // is kept, as it can matter between words.
    document.load_string(markup.c_str(), pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata);
    editBelow(document, edit);
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}

Drawing edited(const Drawing& drawing, const Edit& edit) {
    return {edited(drawing.definitions, edit), edited(drawing.markup, edit)};
}

void set(pugi::xml_node node, const char* attribute, const char* value) {
    // Removed first, since appending alone would leave the attribute there twice.
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = value;
}

void removeEffects(pugi::xml_node node) {
    node.remove_attribute("filter");
    // A filter can also be set through the style attribute.
    node.remove_attribute("style");
    // The emptied element stays, so its id still exists.
    if (node.name() == std::string_view("filter")) node.remove_children();
}

}  // namespace

Grid Grid::fitting(const Rect& rect, double density) {
    // Raises the density until the length is a whole number of pixels: 10.3 units at 2 make 20.6,
    // so 21 pixels and a density of about 2.039. The small amount taken off keeps a product just
    // above 20 from becoming 21. Lengths must be above zero, as they are divided by.
    const auto stretched = [&](double length) { return std::ceil(length * density - 1e-6) / length; };
    return {rect.corner(), {stretched(rect.width), stretched(rect.height)}};
}

Rect Grid::pixelsOver(const Rect& units) const {
    // Edges that miss a pixel border by a rounding error take no extra pixel: 2.99995 to 7.00005
    // gives 3 to 7, while a right edge at 7.2 still gives 8.
    constexpr double SLACK = 1e-4;
    if (units.empty()) return {};
    return Rect::between(
        {std::floor((units.x - origin.x) * density.x + SLACK), std::floor((units.y - origin.y) * density.y + SLACK)},
        {std::ceil((units.right() - origin.x) * density.x - SLACK),
         std::ceil((units.bottom() - origin.y) * density.y - SLACK)});
}

Rect Grid::unitsOf(const Rect& pixels) const {
    // Adding 0.0 turns a negative zero into a plain one.
    const auto tidy = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
    return {tidy(origin.x + pixels.x / density.x), tidy(origin.y + pixels.y / density.y),
            tidy(pixels.width / density.x), tidy(pixels.height / density.y)};
}

// Visibility stands in for pointer-events here. An element set to visible shows even inside a
// hidden parent, so a child can be pressable where its group is not.
Drawing Drawing::pressable() const {
    return edited(*this, [](pugi::xml_node node) {
        removeEffects(node);
        if (const pugi::xml_attribute events = node.attribute("pointer-events")) {
            set(node, "visibility", events.value() == std::string_view("none") ? "hidden" : "visible");
        }
    });
}

Drawing Drawing::asPressArea() const {
    return edited(*this, [](pugi::xml_node node) {
        removeEffects(node);
        // Without these attributes a shape falls back to SVG's solid black fill, so even one with
        // no fill or full transparency counts as area.
        for (const char* paint : {"fill", "stroke", "opacity", "fill-opacity", "stroke-opacity", "visibility"}) {
            node.remove_attribute(paint);
        }
        // Where a stroke width is given, only the line itself counts and not what it encloses.
        if (node.attribute("stroke-width").as_double() > 0) {
            set(node, "fill", "none");
            set(node, "stroke", "#000");
        }
    });
}

Rect Drawing::geometry() const {
    // One unit is one pixel here, so the ink comes back in the drawing's units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    const Handle handle = load(edited(*this, removeEffects), {0, 0, 1, 1});
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error)) fail(error);
    const Rect box{ink.x, ink.y, ink.width, ink.height};
    return box.empty() ? Rect{} : box.grown(0.5);  // Curves are measured coarsely at this size.
}

Rect Drawing::reach(const Rect& geometry) const {
    if (geometry.empty() || !hasFilters()) return geometry;

    // librsvg does not measure filters, so look at a thumbnail, and at a wider one if that is filled to an edge.
    constexpr double THUMBNAIL_SIZE = 96;
    Rect field = geometry;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt widens the field of the one before. For 300 by 100 units the first margin
        // is 300 / 3 + 12 = 112.
        field = field.grown(std::max(field.width, field.height) / 3 + 12);
        const Grid grid = Grid::fitting(field, THUMBNAIL_SIZE / std::max(field.width, field.height));
        const Surface thumbnail = draw(grid, grid.pixelsOver(field));
        const Rect seen = thumbnail.boundsOfAlpha(1);
        if (seen.empty()) return geometry;
        // A clear pixel all round shows that the effect ends inside the field. Two pixels are
        // added because the thumbnail is coarse.
        if (thumbnail.bounds().contains(seen.grown(1))) return grid.unitsOf(seen.grown(2)).united(geometry);
    }
    // Still filled to an edge after three attempts, so the widest field has to do.
    return field;
}

Surface Drawing::draw(const Grid& grid, const Rect& pixels) const {
    Surface surface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The pixels may start anywhere on the grid, so a part drawn alone lines up with the whole.
    drawOnto(surface, grid.unitsOf(pixels));
    return surface;
}

void Drawing::drawOnto(Surface& surface, const Rect& units) const {
    const RsvgRectangle viewport{0, 0, surface.bounds().width, surface.bounds().height};
    GError* error = nullptr;
    const Handle handle = load(*this, units);
    if (!rsvg_handle_render_document(handle.get(), surface.context().get(), &viewport, &error)) fail(error);
    // Cairo may hold drawing back, and needs this before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

}  // namespace bake
