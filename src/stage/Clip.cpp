/*
 * Builds nodes from a layout and poses them for one frame of a timeline at a time. Playing has
 * framesDue_ call advance(), which like the goto calls changes frames through goTo(). The layout
 * is held by reference, so it must outlive the clip.
 */
#include "stage/Clip.h"

#include "stage/Stage.h"

namespace stage {

Clip::Clip(std::string_view asset) : Clip(Stage::current().layout(asset)) {}

Clip::Clip(const Layout& layout) : Node(layout), layout_(layout) {
    Stage& stage = Stage::current();
    if (layout.picture) image_ = stage.package.image(*layout.picture);
    for (const Layout& part : layout.children) {
        Node& node = adopt(stage.classes.buildPart(part));
        addChild(node);
        parts_.push_back({&part, node});
    }
    // Masks wait until every part is in parts_, as a mask may be listed after the part it covers.
    for (const Part& part : parts_) {
        if (!part.layout->mask.empty()) part.node.node->setMask(&child<Node>(part.layout->mask));
    }
    // goTo(1) would return at once here, since frame_ starts at 1.
    poseParts();
    play();
}

Node* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    if (dot != std::string_view::npos) {
        // For a.b.c this finds a, then asks it for b.c.
        const auto* outer = dynamic_cast<const Clip*>(find(path.substr(0, dot)));
        return outer ? outer->find(path.substr(dot + 1)) : nullptr;
    }
    for (const Part& part : parts_) {
        if (part.layout->name == path) return part.node.get();
    }
    // A nameless clip, such as one frame of this one, is no step of a path.
    for (const Part& part : parts_) {
        const auto* group = part.layout->name.empty() ? dynamic_cast<const Clip*>(part.node.get()) : nullptr;
        if (Node* found = group ? group->find(path) : nullptr) return found;
    }
    return nullptr;
}

const Layout& Clip::missing(std::string_view path) const {
    // Static, because the empty part built from it keeps a reference.
    static const Layout nothing;
    if (alive()) Stage::current().reportMissing("the part " + std::string(path) + " of " + name());
    return nothing;
}

void Clip::play() {
    playing_ = totalFrames() > 1;
    if (playing_) listen(Stage::current().framesDue_, &Clip::advance);
}

void Clip::stop() {
    if (std::exchange(playing_, false)) unlisten(Stage::current().framesDue_, &Clip::advance);
}

void Clip::gotoAndStop(int frame) {
    stop();
    goTo(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    goTo(frame);
}

void Clip::advance() {
    goTo(frame_ % totalFrames() + 1);
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    frame_ = frame;
    poseParts();
    // Last, so a frame script that jumps elsewhere starts from the finished pose.
    frameShown(frame);
}

void Clip::poseParts() {
    for (const Part& part : parts_) {
        Node* node = part.node.get();
        if (!node) continue;
        const Layout& placed = *part.layout;
        // A firstFrame of 0 means every frame; otherwise both ends count, so 3 to 5 shows at 3, 4
        // and 5.
        node->onFrame_ = placed.firstFrame == 0 || (frame_ >= placed.firstFrame && frame_ <= placed.lastFrame);
        for (const KeyTrack& track : placed.tracks) node->set(track.property, track.at(frame_));
    }
}

void Clip::paintSelf(const Brush& brush) const {
    if (image_) brush.draw(image_, layout_.picture->area);
}

bool Clip::coversSelf(Point local) const {
    return layout_.hit && !emptied_ && layout_.hit->contains(local);
}

Rect Clip::boundsOfSelf() const {
    if (layout_.picture) return layout_.picture->area;
    return layout_.hit ? layout_.hit->area : Rect{};
}

void Clip::releasePictures() {
    image_.reset();
    // Ends hits on the clip itself as well, though boundsOfSelf() keeps giving the same area.
    emptied_ = true;
}

}  // namespace stage
