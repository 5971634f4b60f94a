#pragma once

#include "platform/Video.h"
#include "stage/Stage.h"

namespace stage {

/// Puts the stage on the screen, and draws as little as it can: it keeps the last frame, compares the new draw list
/// with the old one and repaints only the patches that differ, leaving out what lies under something opaque.
class Renderer {
public:
    /// What the last calls of `render` and `present` cost.
    struct Cost {
        int draws = 0;
        double screens = 0;     ///< pixels drawn, in screenfuls, a copy of the kept frame into the window not counted
        bool straight = false;  ///< whether the frame is drawn straight into the window, with no such copy
        bool overlaid = false;  ///< whether it is drawn into the window over such a copy, the kept frame left as it was
        bool keptTop = false;   ///< whether the still top over what moves was laid over the frame in one piece
        double shown = 0;       ///< the share of the kept frame that was copied into the window to show it
    };

    Renderer(Stage& stage, platform::Video& video);
    ~Renderer();

    /// Brings the kept frame up to date. False when nothing had changed.
    bool render();

    /// Shows the frame in the window.
    void present();

    /// Forgets the kept frame, so that the next one is drawn whole.
    void invalidate();

    /// The stage as it stands now.
    platform::Pixels screenshot();

    Cost cost() const;

    /// The size of all pictures that are held, decoded or on the GPU.
    std::size_t pictureBytes() const;

    /// Whether pictures are still being decoded in the background.
    bool decoding() const;

private:
    /// Brings the kept bottom of the frame up to date, or makes it anew at another depth.
    void keepBase(const DrawList& list, std::size_t depth, const Matrix& toFrame);

    /// Paints anew the still top of a frame that is drawn into the window, once it has stayed still but for small
    /// changes from the same draw up for two frames, if laying it over the patches in one piece pays; or mends it.
    void keepTop(const DrawList& list, std::size_t stillFrom, const std::vector<platform::PixelRect>& patches,
                 const Matrix& toFrame);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace stage
