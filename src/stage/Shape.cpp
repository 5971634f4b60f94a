/*
 * Builds triangle meshes out of strokes, curves and fills. Curves are flattened into points for
 * `line`, and rectangles become outlines for `fill`. Each such call appends one finished mesh, and
 * painting, hit testing and bounds all read that same list.
 */
#include "stage/Shape.h"

#include "stage/DrawList.h"

namespace stage {
namespace {

Point unit(Point vector) {
    const double length = vector.length();
    return length > 0 ? vector * (1 / length) : Point{};
}

// Each corner is grown by 0.01 before it joins, since a bare point would be a rectangle of no
// size. The bounds are taken before the corners are moved away.
std::shared_ptr<const Mesh> makeMesh(std::vector<Mesh::Corner> corners, std::uint32_t colour) {
    Rect bounds;
    for (const Mesh::Corner& corner : corners) bounds = bounds.united(Rect{corner.point.x, corner.point.y}.grown(0.01));
    return std::make_shared<Mesh>(Mesh{std::move(corners), colour, bounds});
}

}  // namespace

void Shape::line(const std::vector<Point>& points, double width, std::uint32_t colour) {
    // Across the line lie a fringe that fades in, the core, and a fringe that fades out.
    const double core = std::max(0.0, width / 2 - 0.5);
    // A joint takes its direction from the points on both sides of it, so neighbouring segments
    // share the same four corners and leave no gap. A width of 4 gives a core of 1.5 and a fringe
    // that ends at 2.5; a width below 1 keeps just the fringes.
    const auto section = [&](std::size_t i) {
        const Point along = unit(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        const Point across{-along.y, along.x};
        return std::array<Mesh::Corner, 4>{{{points[i] - across * (core + 1), 0},
                                            {points[i] - across * core, 1},
                                            {points[i] + across * core, 1},
                                            {points[i] + across * (core + 1), 0}}};
    };
    std::vector<Mesh::Corner> corners;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto from = section(i), to = section(i + 1);
        // Three bands of two triangles each make 18 corners per segment.
        for (std::size_t band = 0; band < 3; ++band) {
            corners.insert(corners.end(),
                           {from[band], from[band + 1], to[band], to[band], from[band + 1], to[band + 1]});
        }
    }
    meshes_.push_back(makeMesh(std::move(corners), colour));
}

void Shape::curve(Point start, const std::vector<QuadraticSegment>& segments, double width, std::uint32_t colour) {
    constexpr int steps = 12;
    std::vector<Point> points{start};
    for (const auto& [control, end] : segments) {
        // Step 0 is left out because the previous end is already in the list. Step 6 weighs start,
        // control and end by 0.25, 0.5 and 0.25.
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            points.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
        }
        start = end;
    }
    line(points, width, colour);
}

void Shape::fill(const std::vector<Point>& outline, std::uint32_t colour) {
    std::vector<Mesh::Corner> corners;
    // The triangles fan out from the first corner, so four points give 0-1-2 and 0-2-3.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        corners.insert(corners.end(), {{outline[0]}, {outline[i - 1]}, {outline[i]}});
    }
    meshes_.push_back(makeMesh(std::move(corners), colour));
}

void Shape::fillRect(Rect rect, std::uint32_t colour) {
    fill({rect.corner(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}, colour);
}

void Shape::paintSelf(const Brush& brush) const {
    for (const auto& mesh : meshes_) brush.draw(mesh, mesh->bounds, mesh->colour);
}

bool Shape::coversSelf(Point local) const {
    return std::ranges::any_of(meshes_, [&](const auto& mesh) { return mesh->contains(local); });
}

Rect Shape::boundsOfSelf() const {
    Rect all;
    for (const auto& mesh : meshes_) all = all.united(mesh->bounds);
    return all;
}

}  // namespace stage
