#pragma once

#include <initializer_list>

#include "stage/Picture.h"

namespace tessark {

/// A panel drawn small into another view, which so shows the state that the player left it in. It joins that view
/// with its first drawing, and takes no presses.
///
///     Miniature& unlockBitmap = make<Miniature>(*this, Miniature::Plan{
///         .scale = {0.1, 0.1}, .size = {122, 120}, .position = {932, 365}, .rotation = 7, .under = {&cover}});
///     unlockBitmap.redraw(lock, {&lock.disabler});
class Miniature : public stage::Bitmap {
public:
    struct Plan {
        stage::Point scale;  ///< of the panel, about its own origin
        stage::Point size;   ///< after scaling; what falls outside is cut off
        stage::Point position;
        double rotation = 0;
        std::vector<Node*> under;  ///< raised above it, in this order, when it joins the view
        stage::Point from{};       ///< the panel's point that is drawn at its top left corner, before scaling
    };

    Miniature(Node& holder, Plan plan);

    /// Draws the panel as it stands, shown or not, but for its hidden parts and those left out.
    void redraw(const Node& panel, std::initializer_list<Node*> leftOut = {});

private:
    void join();

    Node& holder_;
    const Plan plan_;
    bool joined_ = false;
};

}  // namespace tessark
