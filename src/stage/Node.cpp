/*
 * Keeps two separate structures: the display tree of plain pointers, and the ownership tree in
 * which made_ holds the nodes that maker_ points back from. Painting and hit testing walk the
 * display tree, taking each child's matrix into account, while retiring walks the ownership tree.
 * Links between parent and child, and between mask and masked node, are kept on both sides, so
 * each change must update both.
 */
#include "stage/Node.h"

#include "stage/Stage.h"

namespace stage {
namespace {

Rect boundsOf(const DrawList& list) {
    Rect all;
    for (const Draw& draw : list) all = all.united(draw.bounds());
    return all;
}

}  // namespace

// Takes only the node's own look; the layout's picture, text, tracks and children are not read
// here.
Node::Node(const Layout& layout)
    : name_(layout.name),
      pose_(layout.pose),
      visible_(layout.visible),
      mouseEnabled_(layout.mouseEnabled),
      blend_(layout.blend),
      crop_(layout.crop) {
    setAlpha(layout.alpha);
}

// Clears every plain pointer that other nodes hold to this one. Children that another node made
// live on without a parent; those made here are freed afterwards with made_.
Node::~Node() {
    endLife();
    setMask(nullptr);
    if (masked_) masked_->setMask(nullptr);
    removeFromParent();
    removeChildren();
}

Node& Node::adopt(std::unique_ptr<Node> node) {
    node->maker_ = this;
    // A node made by an ended maker is retired at once but still owned, so the returned reference
    // is good.
    if (!alive()) node->retire();
    return *made_.emplace_back(std::move(node));
}

void Node::retire() {
    endLife();
    removeFromParent();
    retireParts();
    removeChildren();
    releasePictures();
}

void Node::retireParts() {
    for (const auto& part : made_) part->retire();
}

void Node::destroy() {
    retire();
    // The maker is cleared below, so a second call stops here, as does a node that nobody adopted.
    if (!maker_) return;
    auto& siblings = std::exchange(maker_, nullptr)->made_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the stage before the empty slot is erased; erasing it directly would
    // delete this node while its own method, or a handler of it, is still running.
    Stage::current().destroyed_.push_back(std::move(*self));
    siblings.erase(self);
}

void Node::addChildAt(Node& child, std::size_t index) {
    // Refuses a child that is this node or lies around it, which would close a loop in the tree.
    if (child.contains(*this) || !child.alive()) return;
    child.removeFromParent();
    child.parent_ = this;
    // The index is limited after the removal: with children A, B and C, addChild(A) asks for 3,
    // but only two are left, so A goes in at 2, on top.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), &child);
}

void Node::removeFromParent() {
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChildren() {
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
}

void Node::raise() {
    if (parent_) parent_->addChild(*this);
}

bool Node::contains(const Node& node) const {
    return &node == this || (node.parent_ && contains(*node.parent_));
}

bool Node::onScreen() const {
    return drawn() && (parent_ ? parent_->onScreen() : this == &Stage::current().root());
}

void Node::setScale(double x, double y) {
    pose_.scaleX = x;
    pose_.scaleY = y;
}

double Node::get(Property property) const {
    switch (property) {
        case Property::x: return x();
        case Property::y: return y();
        case Property::rotation: return rotation();
        case Property::scaleX: return scaleX();
        case Property::scaleY: return scaleY();
        case Property::alpha: return alpha();
    }
    return 0;
}

// The setters may adjust the value, so get can differ from what was set: alpha 0.3 is held as
// 76/256, or 0.296875.
void Node::set(Property property, double value) {
    switch (property) {
        case Property::x: return setX(value);
        case Property::y: return setY(value);
        case Property::rotation: return setRotation(value);
        case Property::scaleX: return setScale(value, scaleY());
        case Property::scaleY: return setScale(scaleX(), value);
        case Property::alpha: return setAlpha(value);
    }
}

// A mask serves one node at a time, so taking it over unmasks its former node. A mask that
// contains this node is refused, as painting it would come back here without end; the old mask
// then stays.
void Node::setMask(Node* mask) {
    if (mask && mask->contains(*this)) return;
    if (mask_) mask_->masked_ = nullptr;
    if (mask && mask->masked_) mask->masked_->mask_ = nullptr;
    mask_ = mask;
    if (mask_) mask_->masked_ = this;
}

Matrix Node::toStage() const {
    return parent_ ? parent_->toStage() * matrix() : matrix();
}

// Maps the mask's coordinates to this node's and needs a mask to be set. Between siblings the
// parents' matrices cancel out, so the walk to the top is spared.
Matrix Node::maskToLocal() const {
    if (mask_->parent_ == parent_) return matrix().inverse() * mask_->matrix();
    return toStage().inverse() * mask_->toStage();
}

Rect Node::bounds() const {
    Rect all = boundsOfSelf();
    for (const Node* child : children_) {
        // Hidden children still count towards the box; those not on the current frame do not.
        if (child->onFrame_) all = all.united(child->matrix() * child->bounds());
    }
    return crop_ ? all.intersection(*crop_) : all;
}

Point Node::mouse() const {
    return stageToLocal(Stage::current().pointer());
}

void Node::startDrag(Rect within) {
    Stage& stage = Stage::current();
    const Point pointer = parent_ ? parent_->mouse() : stage.pointer();
    // The offset is taken before the clamp below, so being pushed into the rectangle does not
    // change it.
    stage.drag_ = {*this, position() - pointer, within};
    moveTo(within.clamp(position()));
}

void Node::stopDrag() {
    Stage& stage = Stage::current();
    if (stage.drag_.dragged.get() == this) stage.drag_ = {};
}

// Tries children from the top down and itself last, since it lies beneath them. Crop and mask are
// tested first because they limit the children too.
Node* Node::nodeAt(Point local) {
    if (!drawn() || !mouseEnabled_ || (crop_ && !crop_->contains(local))) return nullptr;
    if (mask_ && !mask_->covers(maskToLocal().inverse() * local)) return nullptr;
    for (std::size_t i = children_.size(); i-- > 0;) {
        Node& child = *children_[i];
        if (!child.drawn() || !child.mouseEnabled_) continue;
        if (Node* hit = child.nodeAt(child.matrix().inverse() * local)) return hit;
    }
    return coversSelf(local) ? this : nullptr;
}

// Does not ask drawn() of the node it starts from, as that is false for a node in use as a mask.
bool Node::covers(Point local) const {
    return coversSelf(local) || std::ranges::any_of(children_, [&](const Node* child) {
               return child->drawn() && child->covers(child->matrix().inverse() * local);
           });
}

Signal<const PointerEvent&>& Node::signal(Pointer type) {
    // The table is made on first use, and hears takes its absence as silence. Its size comes from
    // Pointer::leave, which must stay the last value.
    if (!signals_) signals_ = std::make_unique<Signals>();
    return (*signals_)[static_cast<std::size_t>(type)];
}

bool Node::hears(Pointer type) const {
    return signals_ && (*signals_)[static_cast<std::size_t>(type)].heard();
}

void Node::paintContents(const Brush& brush) const {
    const Brush inside = crop_ ? brush.cropped(*crop_) : brush;
    paintSelf(inside);
    for (const Node* child : children_) child->paint(inside);
}

void Node::paint(const Brush& parentBrush) const {
    if (!drawn() || alpha_ <= 0) return;
    Brush brush = parentBrush.transformed(matrix());
    // Alpha multiplies down the tree: 0.5 inside 0.5 is drawn at 0.25. A blend other than normal
    // replaces the inherited one.
    brush.alpha *= std::min(alpha_, 1.0);
    if (blend_ != Blend::normal) brush.blend = blend_;
    if (!mask_) return paintContents(brush);

    auto masked = std::make_shared<Masked>();
    // Both lists are collected in this node's coordinates with fresh brushes, so the outer place,
    // alpha and blend apply just once, in the final draw. The mask's own place comes in through
    // maskToLocal, as paintContents leaves it out.
    paintContents({&masked->draws});
    mask_->paintContents({&masked->mask, maskToLocal()});
    // Must be computed before the lists are moved away.
    const Rect area = boundsOf(masked->draws).intersection(boundsOf(masked->mask));
    brush.draw(std::move(masked), area);
}

}  // namespace stage
