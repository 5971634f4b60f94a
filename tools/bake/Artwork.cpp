#include "Artwork.h"

#include "Files.h"

namespace bake {

std::string Artwork::id() const {
    // Raise this with any change to how artwork is painted, or the cache goes on giving the old pictures.
    const std::string edition = "2";
    return hashOf(edition + ' ' + toText(density) + ' ' + toText(view.value_or(Rect{})) + (cutToView ? " cut" : "") +
                  (pressArea ? " area" : "") + markup);
}

}  // namespace bake
