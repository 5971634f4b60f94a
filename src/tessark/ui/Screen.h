#pragma once

#include "stage/Clip.h"

namespace tessark {

/// A menu on the shell's stack. Whatever its art leaves open, no press gets through to what lies beneath it.
class Screen : public stage::Clip {
public:
    using Clip::Clip;

    /// Its back button, and the back key while it is on top. Unless a screen knows better, it closes.
    virtual void onBackBtn();

    /// The shell takes it away: it stops all that it runs.
    virtual void deactivate() {}

protected:
    /// Fills a text field of the art from the text table.
    void showText(std::string_view field, const std::string& id);

    bool coversSelf(stage::Point) const override { return true; }
};

}  // namespace tessark
