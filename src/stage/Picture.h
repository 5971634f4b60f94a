#pragma once

#include <string_view>

#include "stage/DrawList.h"
#include "stage/Node.h"

namespace stage {

/// A rectangle of pixels that code draws into: miniatures, snapshots, blocks of larger pictures.
///
/// It is a value, cheap to copy. It records what is drawn, as that stands at the moment, and leaves the pixels to
/// the GPU until they are shown, at the screen's density.
class Picture {
public:
    Picture() = default;

    /// A transparent picture.
    Picture(double width, double height) : area_{0, 0, width, height} {}

    /// An asset at the size of its viewBox.
    explicit Picture(std::string_view asset);
    explicit Picture(platform::Pixels pixels);

    double width() const { return area_.width; }
    double height() const { return area_.height; }
    Rect rect() const { return area_; }

    void clear();
    void fill(std::uint32_t colour);

    /// Draws what a node holds, in its own coordinates, whether or not the node itself is shown.
    void draw(const Node& node, const Matrix& matrix = {});
    void draw(const Picture& source, const Matrix& matrix);

    /// Lays a block of another picture over this one, with its corner at `to`.
    void copyPixels(const Picture& source, Rect block, Point to = {});

    void applyColourMatrix(const ColourMatrix& colours);

    /// 0 to 255 for the pixel in that column and row; 0 outside.
    int alphaAt(int x, int y) const;

    /// The box around the pixels that are not transparent.
    Rect visibleBounds() const;

    void paint(const Brush& brush) const;

private:
    Brush brush();

    Rect area_;
    DrawList draws_;
    bool flatten_ = false;  ///< whether it is worth a texture of its own
    mutable std::shared_ptr<const Layer> layer_;
};

/// Shows a picture, smoothed, with its top left corner at the origin. Its whole rectangle takes presses.
class Bitmap : public Node {
public:
    explicit Bitmap(Picture shown = {}) : picture(std::move(shown)) {}

    Picture picture;

protected:
    void paintSelf(const Brush& brush) const override { picture.paint(brush); }
    bool coversSelf(Point local) const override { return picture.rect().contains(local); }
    Rect boundsOfSelf() const override { return picture.rect(); }
    void releasePictures() override { picture = {}; }
};

}  // namespace stage
