/*
 * Couples four sliders to groups of pieces that move into and out of a window. RUNS ties each
 * slider's track to its pieces; while a slider is dragged, movePieces shifts them by the same way,
 * geared up, and on release snap sends slider and pieces to one end together.
 */
#include "tessark/rooms/room13/DigitsPuzzle.h"

namespace tessark::room13 {
namespace {

constexpr Point CENTRE{592, 377};
constexpr double SLIDE_AMOUNT = 520;
// Each track is 394 long, and 394 * 1.31 is about 516, a little short of SLIDE_AMOUNT; the tweens
// in snap close the gap.
constexpr double GEARING = 1.31;

const struct {
    Point in, out;  ///< the ends of the slider's track
    Point parked;   ///< where its pieces lie when they are out
    std::vector<std::string> pieces;
} RUNS[] = {{{795, 80}, {401, 80}, {CENTRE.x - SLIDE_AMOUNT, CENTRE.y}, {"c1", "l3", "l4"}},
            {{883, 574}, {883, 180}, {CENTRE.x, CENTRE.y - SLIDE_AMOUNT}, {"c2", "l1"}},
            {{401, 672}, {795, 672}, {CENTRE.x + SLIDE_AMOUNT, CENTRE.y}, {"c3", "l2", "l5"}},
            {{307, 180}, {307, 574}, {CENTRE.x, CENTRE.y + SLIDE_AMOUNT}, {"c4", "l6", "l7"}}};

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace

DigitsPuzzle::DigitsPuzzle() : View("Room13DigitsPuzzle") {
    for (int slider = 0; const auto& run : RUNS) {
        Nodes& moved = pieces.emplace_back();
        for (const std::string& name : run.pieces) moved.push_back(&child("window." + name));

        // Width or height is negative where the track runs left or up from its inner end: the
        // first slider gives {795, 80, -394, 0}.
        const Rect track{run.in.x, run.in.y, run.out.x - run.in.x, run.out.y - run.in.y};
        slides.emplace_back(*this, *sliders[slider], track)
            .sounds("Click", "flashlight")
            .raisesView()
            .onMove(&DigitsPuzzle::movePieces, slider)
            .onEnd(&DigitsPuzzle::snap, slider)
            .arm();
        ++slider;
    }
}

void DigitsPuzzle::movePieces(int slider, Point way) {
    for (Node* piece : pieces[slider]) piece->moveBy({way.x * GEARING, way.y * GEARING});
}

void DigitsPuzzle::snap(int slider) {
    const auto& run = RUNS[slider];
    // The card decides for the whole group. For the first slider a card at x 300 is 292 from the
    // centre and 228 from its parked place at 72, so everything goes out; a tie goes out too.
    const Point card = pieces[slider].front()->position();
    const bool in = distance(card, CENTRE) < distance(card, run.parked);
    tween(*sliders[slider], 0.3).position(in ? run.in : run.out);
    for (Node* piece : pieces[slider]) tween(*piece, 0.3).position(in ? CENTRE : run.parked);
}

}  // namespace tessark::room13
