#pragma once

#include <optional>
#include <string>
#include <utility>

#include "stage/Layout.h"
#include "stage/Owner.h"
#include "stage/Tween.h"

namespace stage {

struct Brush;

/// Something on the display, and a container for more: its children lie over it, the last one topmost.
///
/// Showing and owning are apart. A node belongs to the node that made it and stays in memory as long as that one,
/// wherever it is shown; so a view can keep plain references to its parts. Every operation is total: removing what is
/// not there does nothing.
class Node : public Owner {
public:
    Node() = default;
    explicit Node(const Layout& layout);
    ~Node() override;

    /// The instance name given in the art; for a whole asset, the asset's name.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Making and ending

    /// Makes a node that belongs to this one and is not yet shown.
    template <class T, class... Args>
    T& make(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Makes a node and shows it as the topmost child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& node = make<T>(std::forward<Args>(args)...);
        addChild(node);
        return node;
    }

    Node& adopt(std::unique_ptr<Node> node);

    /// Retires all that this node has made: each leaves the display, gives up its pictures and never acts again.
    /// References to them stay good.
    void retireParts();

    /// Retires this node with all that it has made, and frees them once the present event has been delivered.
    void destroy();

    // The display tree

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }

    /// Puts a node on top of the children, taking it from wherever it was.
    void addChild(Node& child) { addChildAt(child, children_.size()); }
    void addChildAt(Node& child, std::size_t index);
    void removeFromParent();
    void removeChildren();

    /// Moves to the top of its siblings.
    void raise();

    /// Whether `node` is this one or lies anywhere inside it.
    bool contains(const Node& node) const;

    /// Whether it is on the stage with nothing around it hidden.
    bool onScreen() const;

    // Place and look

    double x() const { return pose_.position.x; }
    double y() const { return pose_.position.y; }
    Point position() const { return pose_.position; }
    void setX(double x) { pose_.position.x = x; }
    void setY(double y) { pose_.position.y = y; }
    void moveTo(Point position) { pose_.position = position; }
    void moveBy(Point step) { moveTo(position() + step); }

    /// Degrees clockwise. Reads back within -180 to 180: set to 288, it is -72.
    double rotation() const { return pose_.rotation; }
    void setRotation(double degrees) { pose_.rotation = wrapDegrees(degrees); }
    void rotateBy(double degrees) { setRotation(rotation() + degrees); }

    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    void setScale(double both) { setScale(both, both); }
    void setScale(double x, double y);

    /// Held in steps of 1/256, rounded down. At 0 and below nothing is drawn, but presses are still taken.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = std::floor(alpha * 256) / 256; }

    double get(Property property) const;
    void set(Property property, double value);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }

    /// Shows this node, and lets it take presses, only where `mask` is drawn. The mask itself is not shown.
    void setMask(Node* mask);
    void setCrop(std::optional<Rect> crop) { crop_ = crop; }

    Matrix matrix() const { return pose_.matrix(); }
    Matrix toStage() const;
    Point localToStage(Point local) const { return toStage() * local; }
    Point stageToLocal(Point point) const { return toStage().inverse() * point; }

    /// The box around all that it holds, in its own coordinates.
    Rect bounds() const;

    /// The size of that box as the parent sees it.
    double width() const { return (matrix() * bounds()).width; }
    double height() const { return (matrix() * bounds()).height; }

    // The pointer

    /// With this off, presses go through the node and all that is in it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// The pointer in this node's own coordinates.
    Point mouse() const;
    double mouseX() const { return mouse().x; }
    double mouseY() const { return mouse().y; }

    /// Follows the pointer at the present offset, held within a rectangle of the parent's coordinates, until stopDrag
    /// or until another node is dragged. The node has moved before the handlers of a move run.
    void startDrag(Rect within = Rect::everything());
    void stopDrag();

    /// The topmost node that takes a press at a point of this node's own coordinates, or null.
    Node* nodeAt(Point local);

    Signal<const PointerEvent&>& signal(Pointer type);
    bool hears(Pointer type) const;

    /// Adds what it shows to a draw list, in its own coordinates: its place, alpha and visibility are not applied.
    void paintContents(const Brush& brush) const;

protected:
    /// What a kind of node draws below its children, where that takes presses, and the box around it.
    virtual void paintSelf(const Brush&) const {}
    virtual bool coversSelf(Point) const { return false; }
    virtual Rect boundsOfSelf() const { return {}; }
    virtual void releasePictures() {}

private:
    friend class Clip;

    using Signals = std::array<Signal<const PointerEvent&>, static_cast<std::size_t>(Pointer::leave) + 1>;

    void retire();
    void paint(const Brush& parentBrush) const;
    bool drawn() const { return visible_ && onFrame_ && !masked_; }
    bool covers(Point local) const;
    Matrix maskToLocal() const;

    std::string name_;
    Pose pose_;
    double alpha_ = 1;
    bool visible_ = true;
    bool onFrame_ = true;  ///< false while the parent clip shows a frame that this node is not on
    bool mouseEnabled_ = true;
    Blend blend_ = Blend::normal;
    std::optional<Rect> crop_;
    Node* mask_ = nullptr;
    Node* masked_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Node* maker_ = nullptr;
    std::vector<std::unique_ptr<Node>> made_;
    std::unique_ptr<Signals> signals_;
};

/// Points to a node that may end at any time.
struct Watched {
    Watched() = default;
    Watched(Node& watched) : node(&watched), life(watched.life()) {}

    /// Null once it has ended.
    Node* get() const { return node && life->alive() ? node : nullptr; }

    Node* node = nullptr;
    std::shared_ptr<const Life> life;
};

template <class... Nodes>
void show(Nodes&... nodes) {
    (nodes.show(), ...);
}

template <class... Nodes>
void hide(Nodes&... nodes) {
    (nodes.hide(), ...);
}

}  // namespace stage
