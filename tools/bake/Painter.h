#pragma once

#include "Artwork.h"
#include "Inliner.h"
#include "Workshop.h"
#include "stage/Layout.h"

namespace bake {

/// What becomes of a piece of artwork. Where nothing shows there is no picture, and where nothing is solid no hit
/// shape.
struct Painting {
    std::optional<stage::BakedPicture> picture;
    std::optional<stage::HitShape> hit;
    std::string webp;
};

/// Paints the artwork, unless the cache has it. Safe on many threads.
Painting paint(const Artwork& artwork, const Inliner& inliner, const Workshop& workshop);

}  // namespace bake
