#pragma once

#include "Assets.h"
#include "Surface.h"

namespace bake {

/// Composes baked layouts as the game would, without the game.
class Preview {
public:
    /// With `guides`, press areas, pivots, text boxes and the safe area are marked.
    Preview(const BakedAssets& assets, double scale, bool guides) : assets_(assets), scale_(scale), guides_(guides) {}

    /// The asset's viewBox, on a transparent ground.
    Surface single(const stage::Layout& asset) const;

    /// The assets side by side with their names. Large ones are shrunk to fit.
    Surface sheet(const std::vector<const stage::Layout*>& assets) const;

private:
    void drawPlaced(cairo_t* context, const stage::Layout& layout, double alpha) const;
    void drawContent(cairo_t* context, const stage::Layout& layout, double alpha) const;
    void drawPicture(cairo_t* context, const stage::BakedPicture& picture, double alpha) const;

    const BakedAssets& assets_;
    double scale_;
    bool guides_;
};

/// Moves and hides the children of a clip as that frame does.
void showFrame(stage::Layout& clip, int frame);

}  // namespace bake
