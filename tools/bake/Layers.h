#pragma once

#include "Cache.h"
#include "Drawing.h"

namespace bake {

/// Gives what `Drawing::draw` gives, in less time.
///
/// librsvg clears a whole surface for each step of a filter and for each translucent element, however small they are.
/// So each of these is drawn as a layer no larger than itself. With a cache for the `layers`, an edit to a picture
/// draws only the layers that it touched.
Surface drawInLayers(const Drawing& drawing, const Grid& grid, const Rect& pixels, const std::optional<Cache>& layers);

}  // namespace bake
