/*
 * Records what is drawn into a rectangle as a list of draws, and replays that list through another
 * brush when the picture is painted. Drawing goes through brush(), which drops the layer that an
 * earlier paint() cached. Alpha is read from the list too.
 */
#include "stage/Picture.h"

#include "stage/Shape.h"
#include "stage/Stage.h"

namespace stage {

Picture::Picture(std::string_view asset) {
    const Clip art(asset);
    const Rect box = art.layout().box;
    area_ = {0, 0, box.width, box.height};
    art.paintContents(brush().transformed(Matrix::translation({-box.x, -box.y})));
}

Picture::Picture(platform::Pixels pixels) : Picture(pixels.size.width, pixels.size.height) {
    brush().draw(std::make_shared<const Image>(std::move(pixels)), area_);
}

Brush Picture::brush() {
    // The cached layer holds a copy of the draws as they were, and would go on showing them after
    // a change.
    layer_.reset();
    return {.list = &draws_, .clip = area_};
}

void Picture::clear() {
    *this = Picture(width(), height());
}

void Picture::fill(std::uint32_t colour) {
    clear();
    Shape ground;
    ground.fillRect(area_, colour);
    ground.paintContents(brush());
}

void Picture::draw(const Node& node, const Matrix& matrix) {
    // Gathered apart, since the node may be showing this very picture.
    DrawList gathered;
    node.paintContents({&gathered, matrix, area_});
    brush().list->insert(draws_.end(), gathered.begin(), gathered.end());
    flatten_ = true;
}

void Picture::draw(const Picture& source, const Matrix& matrix) {
    // Paints from a copy, since the source may be this very picture, whose list grows while it is
    // replayed.
    Picture(source).paint(brush().transformed(matrix));
    flatten_ |= matrix.magnification() < 0.7;
}

void Picture::copyPixels(const Picture& source, Rect block, Point to) {
    // The block is in the source's coordinates, so it crops after the shift: one at (30, 0) copied
    // to the origin moves by (-30, 0).
    Picture(source).paint(brush().transformed(Matrix::translation(to - block.corner())).cropped(block));
}

void Picture::applyColourMatrix(const ColourMatrix& colours) {
    auto filtered = std::make_shared<const Layer>(Layer{std::move(draws_), colours});
    clear();
    brush().draw(std::move(filtered), area_);
}

int Picture::alphaAt(int x, int y) const {
    return static_cast<int>(std::lround(255 * stage::alphaAt(draws_, {x + 0.5, y + 0.5})));
}

Rect Picture::visibleBounds() const {
    Rect seen;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (alphaAt(x, y) > 0) seen = seen.united({static_cast<double>(x), static_cast<double>(y), 1, 1});
        }
    }
    return seen;
}

void Picture::paint(const Brush& brush) const {
    if (draws_.empty()) return;
    if (flatten_ || !brush.matrix.upright()) {
        // Made once and shared by later paints, until brush() drops it.
        if (!layer_) layer_ = std::make_shared<const Layer>(Layer{draws_});
        return brush.draw(layer_, area_);
    }
    // A block of a baked picture needs no texture of its own: it is that picture, clipped.
    for (const Draw& draw : draws_) {
        // The clip is in the picture's coordinates, so it has to be applied before the draw's own
        // matrix.
        Brush replay = brush.cropped(draw.clip).transformed(draw.matrix);
        replay.alpha *= draw.alpha;
        if (draw.blend != Blend::normal) replay.blend = draw.blend;
        replay.draw(draw.source, draw.area, draw.tint);
    }
}

}  // namespace stage
