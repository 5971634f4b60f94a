#pragma once

#include "tessark/Closeup.h"

namespace tessark::room6 {

/// A wall of pictures, each of which a press enlarges.
class Gallery : public Closeup {
public:
    /// Hides every enlarged picture, and says whether there was one.
    bool hidePaintings() {
        const bool anyShown = std::ranges::any_of(paintings, &Node::visible);
        for (Clip* painting : paintings) painting->hide();
        return anyShown;
    }

protected:
    Gallery(std::string_view asset, int count) : Closeup(asset), paintings(numbered("painting", count)) {
        const std::vector<Clip*> buttons = numbered("b", count);
        for (int i = 0; i < count; ++i) onPress(*buttons[i], [painting = paintings[i]] { openInner(*painting); });
    }

private:
    const std::vector<Clip*> paintings;
};

}  // namespace tessark::room6
