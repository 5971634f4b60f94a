#pragma once

#include "stage/Node.h"

namespace stage {

struct Mesh;

/// Lines, curves and fills drawn by code. Colours are 0xRRGGBB. It takes presses where it is drawn.
class Shape : public Node {
public:
    void clear() { meshes_.clear(); }

    void line(const std::vector<Point>& points, double width, std::uint32_t colour);
    void curve(Point start, const std::vector<QuadraticSegment>& segments, double width, std::uint32_t colour);

    /// Fills a convex outline.
    void fill(const std::vector<Point>& outline, std::uint32_t colour);
    void fillRect(Rect rect, std::uint32_t colour);

protected:
    void paintSelf(const Brush& brush) const override;
    bool coversSelf(Point local) const override;
    Rect boundsOfSelf() const override;
    void releasePictures() override { clear(); }

private:
    std::vector<std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace stage
