#pragma once

#include "stage/Node.h"

namespace stage {

struct Lettering;

/// A box of text placed in the art. Lines wrap at spaces, and the lettering shrinks until the text fits.
/// It takes no presses.
class TextField : public Node {
public:
    explicit TextField(const Layout& layout);

    const std::string& text() const { return style_.text; }
    void setText(std::string text);

    /// The size of the lettering as it is set, which may be less than the field's.
    double textWidth() const;
    double textHeight() const;

    /// How far the lettering had to shrink: 1 when it fits as designed.
    double fit() const { return size_ / style_.size; }

protected:
    void paintSelf(const Brush& brush) const override;
    Rect boundsOfSelf() const override { return {0, 0, style_.width, style_.height}; }

private:
    void typeset();
    void wrap();

    TextStyle style_;
    double size_ = 0;
    std::vector<std::shared_ptr<const Lettering>> lines_;
};

}  // namespace stage
