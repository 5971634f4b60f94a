/*
 * Draws baked layouts with cairo, either one asset alone or several on a captioned sheet.
 * drawPlaced applies a layout's pose, crop and blend, and drawContent then paints its picture,
 * text and children through drawPlaced again, so the two recurse down the tree and multiply the
 * opacity on the way. The guides are a second walk over the same tree, made afterwards so that
 * they lie on top of the artwork. Transform, clip and operator travel in the cairo context, so a
 * change meant for one part is made inside a Saved scope. showFrame changes the layout itself and
 * has to run before the drawing.
 */
#include "Preview.h"

#include "Keys.h"

namespace bake {
namespace {

using stage::Layout;

/// Puts the state of a context back at the end of a scope.
class Saved {
public:
    explicit Saved(cairo_t* context) : context_(context) { cairo_save(context); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    ~Saved() { cairo_restore(context_); }

private:
    cairo_t* context_;
};

void setColour(cairo_t* context, std::uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(context, (rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void trace(cairo_t* context, const Rect& rect) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

/// Fails for a pose that leaves nothing to see.
bool moveTo(cairo_t* context, const stage::Pose& pose) {
    // A matrix without an inverse, such as one with a scale of 0, would put the whole context into
    // cairo's error state, and nothing after it would be drawn. It is turned away before cairo
    // sees it.
    const Matrix m = pose.matrix();
    if (std::abs(m.determinant()) < 1e-8) return false;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(context, &matrix);
    return true;
}

// Measures with the font and size now set in the context, so both must be chosen first. The
// advance is used rather than the inked width, so spaces count too.
double widthOf(cairo_t* context, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    return extents.x_advance;
}

// Fills lines greedily, word by word. A single word wider than the field still gets a line of its
// own, which drawText notices and answers with a smaller size.
std::vector<std::string> wrapped(cairo_t* context, const stage::TextStyle& field) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : split(field.text, "\n")) {
        // Marks where this paragraph's lines begin, so that its first word is not joined to the
        // last line of the paragraph before.
        const size_t first = lines.size();
        for (const std::string_view word : split(paragraph, " ")) {
            if (lines.size() > first && widthOf(context, lines.back() + ' ' + std::string(word)) <= field.width) {
                lines.back().append(" ").append(word);
            } else {
                lines.emplace_back(word);
            }
        }
    }
    return lines;
}

void drawText(cairo_t* context, const stage::TextStyle& field, double alpha) {
    cairo_select_font_face(context, "Vollkorn", CAIRO_FONT_SLANT_NORMAL,
                           field.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    std::vector<std::string> lines;
    cairo_font_extents_t font{};
    const auto height = [&] { return static_cast<double>(lines.size()) * font.height; };
    const auto tooWide = [&](const std::string& line) { return widthOf(context, line) > field.width; };
    // Smaller by a twentieth at a time, until the text fits or is too small to read.
    double size = field.size;
    // The breaks depend on the size, so the text is wrapped anew each time: 16, 15.2, 14.44 and so
    // on. If nothing fits, the last size tried is drawn all the same. A field size below 1 skips
    // the loop and draws nothing.
    while (size >= 1) {
        cairo_set_font_size(context, size);
        cairo_font_extents(context, &font);
        lines = wrapped(context, field);
        if (height() <= field.height && std::ranges::none_of(lines, tooWide)) break;
        size *= 0.95;
    }
    // The spare height is shared out by alignY. Two lines of 20 in a field of 100 leave 60, so 0.5
    // starts them 30 down, and the ascent leads from there to the first baseline.
    double baseline = (field.height - height()) * field.alignY + font.ascent;
    for (const std::string& line : lines) {
        const auto write = [&](std::uint32_t colour, double offset) {
            setColour(context, colour, alpha);
            cairo_move_to(context, (field.width - widthOf(context, line)) * field.alignX + offset, baseline + offset);
            cairo_show_text(context, line.c_str());
        };
        // The shadow goes first, to lie under the letters. Its offset follows the size asked for,
        // not the shrunk one: a size of 40 moves it 2 right and 2 down.
        if (field.shadow) write(*field.shadow, field.size / 20);
        write(field.colour, 0);
        baseline += font.height;
    }
    // cairo_show_text leaves a current point behind, and the path is not among the things that
    // Saved puts back.
    cairo_new_path(context);
}

void drawHitShape(cairo_t* context, const stage::HitShape& shape) {
    const Surface cells(shape.columns, shape.rows);
    const auto pixels = cells.pixels();
    // The flips are ascending cell indices, row after row, at which the shape changes between
    // outside and inside, beginning outside. In a grid of 4 by 3, flips of 2, 5 and 9 fill cells 2
    // to 4 and 9 to 11, as a run without an end goes on to the last cell.
    for (size_t i = 0; i < shape.flips.size(); i += 2) {
        const size_t end = i + 1 < shape.flips.size() ? shape.flips[i + 1] : pixels.size();
        std::ranges::fill(pixels.subspan(shape.flips[i], end - shape.flips[i]), 0xff000000);
    }
    // Cairo has to be told of pixels written behind its back before it reads them.
    cairo_surface_mark_dirty(cells.get());
    const Saved saved(context);
    cairo_translate(context, shape.area.x, shape.area.y);
    cairo_scale(context, shape.area.width / shape.columns, shape.area.height / shape.rows);
    // Only the alpha of the cells counts here. The colour is whatever source the caller has set.
    cairo_mask_surface(context, cells.get(), 0, 0);
}

void drawPivot(cairo_t* context, const std::string& name) {
    const Saved saved(context);
    Point at;
    // The pivot is carried over to device pixels and the transform dropped, so that mark and label
    // stay upright and equally large under any pose.
    cairo_user_to_device(context, &at.x, &at.y);
    cairo_identity_matrix(context);
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 11);
    trace(context, Rect{at.x, at.y}.grown(2));
    cairo_move_to(context, at.x + 5, at.y - 4);
    cairo_text_path(context, name.c_str());
    setColour(context, 0x000000);
    // The outline keeps the path, so that the fill can cover its inner half and leave a dark rim
    // around light letters.
    cairo_stroke_preserve(context);
    setColour(context, 0xffff60);
    cairo_fill(context);
}

void drawGuides(cairo_t* context, const Layout& parent) {
    for (const Layout& part : parent.children) {
        const Saved saved(context);
        // Skipping a part also skips everything below it, as in the drawing itself.
        if (!part.visible || !moveTo(context, part.pose)) continue;
        setColour(context, 0x00e0ff, 0.3);
        if (part.hit && !part.picture && part.mouseEnabled) drawHitShape(context, *part.hit);
        if (part.text) trace(context, {0, 0, part.text->width, part.text->height});
        cairo_stroke(context);
        drawGuides(context, part);
        if (!part.name.empty()) drawPivot(context, part.name);
    }
}

void drawSafeArea(cairo_t* context) {
    constexpr Rect SAFE_AREA{167, 0, 873, 750}, BACK_BUTTON{167, 630, 123, 120};
    setColour(context, 0xff4060, 0.8);
    trace(context, SAFE_AREA);
    trace(context, BACK_BUTTON);
    cairo_stroke(context);
}

}  // namespace

Surface Preview::single(const Layout& asset) const {
    // Rounded up so that a fraction of a pixel at the edge is kept: a box 33.4 wide at a scale of
    // 0.5 needs 17 pixels.
    Surface surface(static_cast<int>(std::ceil(asset.box.width * scale_)),
                    static_cast<int>(std::ceil(asset.box.height * scale_)));
    const Context context = surface.context();
    cairo_scale(context.get(), scale_, scale_);
    cairo_translate(context.get(), -asset.box.x, -asset.box.y);
    drawPlaced(context.get(), asset, 1);
    if (guides_) drawGuides(context.get(), asset);
    // The safe area is given in stage coordinates, so it is marked only on an asset whose box is
    // the whole stage.
    if (guides_ && asset.box == Rect{0, 0, 1333, 750}) drawSafeArea(context.get());
    return surface;
}

Surface Preview::sheet(const std::vector<const Layout*>& assets) const {
    constexpr double WIDEST = 2000, GAP = 8, CAPTION = 26, NARROWEST_CELL = 130;
    Point largest;
    for (const Layout* asset : assets) {
        largest = {std::max(largest.x, asset->box.width), std::max(largest.y, asset->box.height)};
    }
    const int count = static_cast<int>(assets.size());
    // Nearly square: 10 assets give 4 columns and 3 rows, the last one partly empty.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
    // One scale serves all tiles, so their sizes stay comparable. With 4 columns a tile may be 492
    // wide, so a largest width of 1333 brings the scale down to about 0.37.
    const Preview tiles(assets_, std::min(scale_, (WIDEST / columns - GAP) / largest.x), guides_);
    const Point cell{std::ceil(std::max(largest.x * tiles.scale_, NARROWEST_CELL) + GAP),
                     std::ceil(largest.y * tiles.scale_ + CAPTION + GAP)};

    Surface surface(static_cast<int>(cell.x) * columns, static_cast<int>(cell.y) * rows);
    const Context context = surface.context();
    setColour(context.get(), 0x2e3136);
    cairo_paint(context.get());
    for (int i = 0; i < count; ++i) {
        const Saved saved(context.get());
        const auto [row, column] = std::div(i, columns);
        cairo_translate(context.get(), column * cell.x, row * cell.y);
        const Surface tile = tiles.single(*assets[i]);
        // Whole pixels, as a tile placed between them would be resampled and blurred.
        cairo_set_source_surface(context.get(), tile.get(), std::floor((cell.x - tile.width()) / 2),
                                 std::floor((cell.y - CAPTION - tile.height()) / 2));
        cairo_paint(context.get());
        cairo_translate(context.get(), 0, cell.y - CAPTION);
        drawText(context.get(),
                 {.width = cell.x,
                  .height = CAPTION,
                  .size = 16,
                  .colour = 0xe0e0e0,
                  .alignX = 0.5,
                  .text = assets[i]->name},
                 1);
    }
    return surface;
}

void Preview::drawPlaced(cairo_t* context, const Layout& layout, double alpha) const {
    const Saved saved(context);
    if (!moveTo(context, layout.pose)) return;
    if (layout.crop) {
        trace(context, *layout.crop);
        cairo_clip(context);
    }
    if (layout.blend == stage::Blend::add) cairo_set_operator(context, CAIRO_OPERATOR_ADD);
    if (layout.blend == stage::Blend::multiply) cairo_set_operator(context, CAIRO_OPERATOR_MULTIPLY);
    drawContent(context, layout, alpha * layout.alpha);
}

void Preview::drawContent(cairo_t* context, const Layout& layout, double alpha) const {
    if (layout.picture) drawPicture(context, *layout.picture, alpha);
    if (layout.text) drawText(context, *layout.text, alpha);
    const auto& children = layout.children;
    for (const Layout& child : children) {
        // A child that serves a sibling as mask is not painted for itself. Nameless children are
        // ruled out first, because the empty mask of an unmasked sibling would match their empty
        // name.
        const bool isMask = !child.name.empty() && std::ranges::count(children, child.name, &Layout::mask) > 0;
        if (!child.visible || isMask) continue;
        if (child.mask.empty()) {
            drawPlaced(context, child, alpha);
            continue;
        }
        // The mask is painted at full opacity into a group of its own, and the child into a second
        // one, which then shows only where the first has alpha. The mask must name one of these
        // siblings. Its own visible flag is not consulted.
        const Saved saved(context);
        cairo_push_group(context);
        drawPlaced(context, *std::ranges::find(children, child.mask, &Layout::name), 1);
        cairo_pattern_t* mask = cairo_pop_group(context);
        cairo_push_group(context);
        drawPlaced(context, child, alpha);
        cairo_pop_group_to_source(context);
        // Inside its group the child had nothing beneath it to blend with, so the blend is set
        // again for laying the group on the picture.
        if (child.blend == stage::Blend::add) cairo_set_operator(context, CAIRO_OPERATOR_ADD);
        if (child.blend == stage::Blend::multiply) cairo_set_operator(context, CAIRO_OPERATOR_MULTIPLY);
        cairo_mask(context, mask);
        cairo_pattern_destroy(mask);
    }
}

void Preview::drawPicture(cairo_t* context, const stage::BakedPicture& picture, double alpha) const {
    const Surface pixels = Surface::fromWebp(assets_.pictures.at(picture.id));
    const Saved saved(context);
    cairo_translate(context, picture.area.x, picture.area.y);
    cairo_scale(context, picture.area.width / pixels.width(), picture.area.height / pixels.height());
    // The padding below repeats the edge pixels without end, so the clip has to stop it at the
    // picture's bounds. Without padding, the edges would be filtered against transparency and turn
    // soft.
    trace(context, pixels.bounds());
    cairo_clip(context);
    cairo_set_source_surface(context, pixels.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    // Bilinear filtering looks only at the nearest pixels and would skip detail in a picture that
    // is shrunk a lot.
    cairo_pattern_set_filter(cairo_get_source(context), scale_ < 0.75 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, alpha);
}

// Works on the layout in place and never makes a child visible again, so each frame needs a fresh
// copy of the clip.
void showFrame(Layout& clip, int frame) {
    for (Layout& child : clip.children) {
        // Both ends are included: with 10 and 20, frame 20 still shows the child and 21 hides it.
        // A firstFrame of 0 means no limits.
        if (child.firstFrame > 0 && (frame < child.firstFrame || frame > child.lastFrame)) child.visible = false;
        const Placement placement = Placement{child.pose, child.alpha}.at(frame, child.tracks);
        child.pose = placement.pose;
        child.alpha = placement.alpha;
    }
}

}  // namespace bake
