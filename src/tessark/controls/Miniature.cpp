/*
 * Draws a panel at its own scale into a picture, and adds itself to the holder after the first
 * drawing.
 */
#include "tessark/controls/Miniature.h"

namespace tessark {

Miniature::Miniature(Node& holder, Plan plan) : holder_(holder), plan_(std::move(plan)) {
    moveTo(plan_.position);
    setRotation(plan_.rotation);
    setMouseEnabled(false);
}

void Miniature::redraw(const Node& panel, std::initializer_list<Node*> leftOut) {
    std::vector<Node*> shown(leftOut);
    // Parts that are hidden already leave the list, or the loop after the drawing would show them.
    std::erase_if(shown, [](const Node* part) { return !part->visible(); });

    for (Node* part : shown) part->hide();
    picture = stage::Picture(plan_.size.x, plan_.size.y);
    // With a scale of 0.1 and `from` at (50, 20), the panel's point (150, 120) lands on (10, 10).
    picture.draw(panel, stage::Matrix::scaling(plan_.scale.x, plan_.scale.y) *
                            stage::Matrix::translation({-plan_.from.x, -plan_.from.y}));
    for (Node* part : shown) part->show();

    if (!joined_) join();
}

void Miniature::join() {
    joined_ = true;
    holder_.addChild(*this);
    for (Node* cover : plan_.under) cover->raise();
}

}  // namespace tessark
