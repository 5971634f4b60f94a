#pragma once

#include <deque>

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room7 {

class CloseupRoom7_1;

/// Three pairs of sliding parts, each holding the next: clamps, bars and doors. The safe's ring lies behind them.
class SecretCompartment : public View {
public:
    explicit SecretCompartment(CloseupRoom7_1& host);

    /// How one part slides.
    struct Plan {
        const char* part;
        const char* grip;
        Rect track;     ///< from its shut place, outwards
        double travel;  ///< how far out it must be let go to open
        Point snap;
        const char* sound;
    };

private:
    struct Piece {
        const Plan& plan;
        Slide slide;
        bool open = false;

        Piece(SecretCompartment& view, const Plan& of)
            : plan(of), slide(view, view.child(of.grip), view.child(of.part), of.track) {}
    };

    void enablePair();
    void pieceDropped();
    void openIfFarEnough(Piece& piece);
    void onDoorsOpen();

    CloseupRoom7_1& main;
    std::deque<Piece> pieces;
    std::size_t live = 0;  ///< the first piece of the pair that can be moved
};

}  // namespace tessark::room7
