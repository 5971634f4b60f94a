#pragma once

#include <initializer_list>

#include "stage/Clip.h"

namespace tessark {

using stage::Clip;
using stage::Ease;
using stage::Node;
using stage::Point;
using stage::Pointer;
using stage::Rect;

/// What a scene, a closeup and a puzzle panel have in common: the verbs that level code is written in.
/// All of them lie at the room's origin, so their positions are room positions.
class View : public Clip {
public:
    using Clip::Clip;
    using Node::hide;
    using Node::show;

protected:
    using Nodes = std::vector<Node*>;

    static void show(Node& first, auto&... more) { stage::show(first, more...); }
    static void hide(Node& first, auto&... more) { stage::hide(first, more...); }

    static void sound(const std::string& name, double volume = 1);

    /// Whether the player has that item selected.
    static bool selected(const std::string& type);

    /// Takes the item out of the inventory if it is the selected one, and says whether it was.
    static bool useItem(const std::string& type);
    static void removeItem(const std::string& type);

    /// Flies an item from a place in the room into the inventory. With all five slots taken it plays "Deny" and gives
    /// false: the caller then leaves the thing where it lies.
    static bool giveItem(const std::string& type, Point from);
    static void giveCoin(Point from);

    /// The next press on `control`, in place of what it did so far, gives the item and hides `pictures`: the thing in
    /// this view and in every other that shows it. The control then does nothing more.
    void placeItem(Node& control, const std::string& type, Point from, const Nodes& pictures);

    /// The same for a coin.
    void placeCoin(Node& control, Point from, const Nodes& pictures);

    /// Makes a view that lies over this one, hidden until `openInner` shows it.
    template <class T, class... Args>
    T& addInner(Args&&... args) {
        T& inner = add<T>(std::forward<Args>(args)...);
        inner.hide();
        return inner;
    }

    /// Plays "Click" and shows an inner view.
    static void openInner(Node& inner);

    /// The back order: hides the first of these views that shows, and says whether there was one. A view that has not
    /// been made yet is null.
    static bool hideFirstShown(std::initializer_list<Node*> views);

private:
    void pickedUp(Node& control, const Nodes& pictures);
};

}  // namespace tessark
