/*
 * Collects draws as plain data and answers questions about them without rendering. A Brush carries
 * matrix, clip, alpha and blend down to draw(), which appends to its list. alphaAt() reads such a
 * list, and comes back to itself through alphaOfSource() for layers and masks.
 */
#include "stage/DrawList.h"

#include "stage/Package.h"

namespace stage {
namespace {

template <class T>
const T* as(const Draw& draw) {
    const auto* source = std::get_if<std::shared_ptr<const T>>(&draw.source);
    return source ? source->get() : nullptr;
}

double alphaOfSource(const Draw& draw, Point local) {
    if (const auto* image = as<Image>(draw)) {
        // The image takes shares of its size, hence the division; alphaAt() has already ruled out
        // an empty area, which would divide by zero.
        return image->alphaAt({(local.x - draw.area.x) / draw.area.width, (local.y - draw.area.y) / draw.area.height});
    }
    if (const auto* mesh = as<Mesh>(draw)) return mesh->contains(local) ? 1 : 0;
    if (const auto* layer = as<Layer>(draw)) return alphaAt(layer->draws, local);
    if (const auto* masked = as<Masked>(draw)) return alphaAt(masked->draws, local) * alphaAt(masked->mask, local);
    return 0;
}

}  // namespace

bool Mesh::contains(Point point) const {
    const auto side = [&](Point a, Point b) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); };
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Point a = corners[i].point, b = corners[i + 1].point, c = corners[i + 2].point;
        // The signs tell on which side of each edge the point lies. All alike means inside,
        // whichever way round the corners run; a point on an edge counts, and a triangle flattened
        // to a line holds nothing.
        const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
        if ((least >= 0 && most > 0) || (most <= 0 && least < 0)) return true;
    }
    return false;
}

bool Draw::opaque() const {
    const auto* image = as<Image>(*this);
    // A turned image leaves the corners of its bounds uncovered, hence upright().
    return image && image->opaque() && alpha >= 1 && blend == Blend::normal && matrix.upright();
}

bool Draw::operator==(const Draw& other) const {
    if (source != other.source) {
        // Masked draws are gathered anew for each list, so they are compared by what they hold.
        const Masked *mine = as<Masked>(*this), *theirs = as<Masked>(other);
        if (!mine || !theirs || mine->draws != theirs->draws || mine->mask != theirs->mask) return false;
    }
    return matrix == other.matrix && alpha == other.alpha && area == other.area && clip == other.clip &&
           tint == other.tint && blend == other.blend;
}

void Brush::draw(Draw::Source source, Rect area, std::uint32_t tint) const {
    // Views keep things at alpha 0.01 to have them unseen and still take presses.
    if (alpha <= 0.01) return;
    Draw made{std::move(source), area, matrix, clip, alpha, tint, blend};
    if (!made.bounds().empty()) list->push_back(std::move(made));
}

Brush Brush::transformed(const Matrix& inner) const {
    return {list, matrix * inner, clip, alpha, blend};
}

Brush Brush::cropped(Rect local) const {
    // Under a turned matrix this clips to the upright box around the rectangle, which is larger
    // than the rectangle itself.
    return {list, matrix, clip.intersection(matrix * local), alpha, blend};
}

double alphaAt(const DrawList& list, Point point) {
    double seenThrough = 1;
    for (const Draw& draw : list) {
        const Point local = draw.matrix.inverse() * point;
        if (draw.blend != Blend::normal || !draw.clip.contains(point) || !draw.area.contains(local)) continue;
        // Two draws of alpha 0.5 over solid pixels leave 0.5 * 0.5 = 0.25 seen through, so the
        // result is 0.75.
        seenThrough *= 1 - draw.alpha * alphaOfSource(draw, local);
    }
    return 1 - seenThrough;
}

}  // namespace stage
