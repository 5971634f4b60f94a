/*
 * Breaks a text into lines that fit its box, shrinking the letters when they don't, and paints the
 * result. A new text is typeset at once, and painting reuses the lines and the size kept from
 * then. The typesetter belongs to the current stage, so one must exist first.
 */
#include "stage/TextField.h"

#include <sstream>

#include "stage/Stage.h"

namespace stage {
namespace {

platform::Typesetter& typesetter() {
    return Stage::current().host.typesetter;
}

}  // namespace

TextField::TextField(const Layout& layout) : Node(layout), style_(layout.text.value_or(TextStyle{})) {
    typeset();
}

void TextField::setText(std::string text) {
    if (text == style_.text) return;
    style_.text = std::move(text);
    typeset();
}

double TextField::textWidth() const {
    double widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, line->width);
    return widest;
}

double TextField::textHeight() const {
    return static_cast<double>(lines_.size()) * typesetter().lineHeight(size_);
}

void TextField::typeset() {
    // The room that a typeface leaves above and below its letters may hang over the edges.
    const auto fits = [&] { return textWidth() <= style_.width && textHeight() - size_ * 0.4 <= style_.height; };
    // Starts again from the styled size, so a shorter text regains what a longer one lost.
    size_ = style_.size;
    // Each size is wrapped anew, as smaller letters change where lines break: 40, 38, 36.1 and so
    // on. Text may still overflow when `fit()` reaches its limit.
    for (wrap(); !fits() && fit() > 0.4; wrap()) size_ *= 0.95;
}

void TextField::wrap() {
    lines_.clear();
    const auto widthOf = [&](const std::string& line) { return typesetter().width(line, size_, style_.bold); };
    const auto setLine = [&](const std::string& line) {
        lines_.push_back(std::make_shared<Lettering>(Lettering{line, size_, style_.bold, widthOf(line)}));
    };
    std::istringstream paragraphs(style_.text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; std::getline(words, word, ' ');) {
            std::string longer = line;
            longer.append(line.empty() ? "" : " ").append(word);
            // The first word is taken however wide it is, as no other line would hold it better;
            // `fits` then fails and the letters shrink.
            if (line.empty() || widthOf(longer) <= style_.width) {
                line = std::move(longer);
            } else {
                setLine(std::exchange(line, word));
            }
        }
        // Also keeps a blank line between paragraphs as an empty line with its full height.
        setLine(line);
    }
}

void TextField::paintSelf(const Brush& brush) const {
    const double lineHeight = typesetter().lineHeight(size_);
    // With a height of 100, a text 60 high and an `alignY` of 0.5, the first line starts at 20.
    Point corner{0, (style_.height - textHeight()) * style_.alignY};
    for (const auto& line : lines_) {
        corner.x = (style_.width - line->width) * style_.alignX;
        const Rect area = Rect{0, 0, line->width, lineHeight}.grown(size_ / 2);
        if (style_.shadow) {
            // Drawn first so that it lies under the letters; at size 20 it is shifted by 0.6 and
            // 1.
            brush.transformed(Matrix::translation(corner + Point{0.03, 0.05} * size_)).draw(line, area, *style_.shadow);
        }
        brush.transformed(Matrix::translation(corner)).draw(line, area, style_.colour);
        corner.y += lineHeight;
    }
}

}  // namespace stage
