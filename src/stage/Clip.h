#pragma once

#include <string_view>

#include "stage/Node.h"

namespace stage {

class Image;

/// A node built from the art, with its parts under their instance names and a timeline of numbered frames.
/// A clip of several frames plays in a loop from the start.
class Clip : public Node {
public:
    /// Builds a whole asset.
    explicit Clip(std::string_view asset);

    /// Builds a part that is placed in another asset.
    explicit Clip(const Layout& layout);

    /// The part of that name, or at that path of names joined by dots. Bind parts once, as members:
    ///
    ///     Clip& cage_btn = child("cage_btn");
    ///
    /// A part that the art lacks is reported, and an empty one stands in for it.
    template <class T = Clip>
    T& child(std::string_view path) {
        if (auto* part = dynamic_cast<T*>(find(path))) return *part;
        return make<T>(missing(path));
    }

    /// The parts `<prefix>1<suffix>` to `<prefix><count><suffix>`.
    template <class T = Clip>
    std::vector<T*> numbered(std::string_view prefix, int count, std::string_view suffix = "") {
        std::vector<T*> parts;
        for (int i = 1; i <= count; ++i) {
            parts.push_back(&child<T>(std::string(prefix) + std::to_string(i) + std::string(suffix)));
        }
        return parts;
    }

    /// Null when the art has no such part.
    Node* find(std::string_view path) const;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return layout_.frames; }
    bool playing() const { return playing_; }
    void play();
    void stop();

    /// A frame below 1 is the first, and one beyond the end the last.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    const Layout& layout() const { return layout_; }

protected:
    /// The frame script: runs each time the clip comes to a frame. For the first frame of a new clip, its constructor
    /// calls it.
    virtual void frameShown(int /*frame*/) {}

    void paintSelf(const Brush& brush) const override;
    bool coversSelf(Point local) const override;
    Rect boundsOfSelf() const override;
    void releasePictures() override;

private:
    struct Part {
        const Layout* layout;
        Watched node;
    };

    const Layout& missing(std::string_view path) const;
    void advance();
    void goTo(int frame);
    void poseParts();

    const Layout& layout_;
    std::shared_ptr<const Image> image_;
    std::vector<Part> parts_;
    int frame_ = 1;
    bool playing_ = false;
    bool emptied_ = false;
};

}  // namespace stage
