#include "tessark/rooms/room15/TelescopePuzzle.h"

namespace tessark::room15 {

void TelescopePuzzle::enable() {
    hide(child("gray_cover"));
    child("distanceBand").setX(717);

    // The far view is shown whole and slides behind the lens, cut to the lens's square; the ring's corners hide the
    // rest of the square.
    view.picture = stage::Picture("TelescopeBigPicture");
    limits = {0, 0, view.picture.width() - lens.width, view.picture.height() - lens.height};
    view.setMouseEnabled(false);
    addChild(view);
    updateView();
    for (const char* part : {"stick1", "stick2", "ring1", "dragArea"}) child(part).raise();

    pan.movesOver(*this).endsOverShell().onMove(&TelescopePuzzle::mouseMove).arm();
    onTick(&TelescopePuzzle::update);
}

void TelescopePuzzle::update() {
    if (visualScroll == scroll) return;
    visualScroll = visualScroll + (scroll - visualScroll) * 0.1;
    // Within a hundredth of a unit the eye has arrived, and a still view need not be drawn again.
    if (std::abs(scroll.x - visualScroll.x) < 0.01 && std::abs(scroll.y - visualScroll.y) < 0.01) visualScroll = scroll;
    updateView();
}

void TelescopePuzzle::updateView() {
    band1.setX(-316 + 579.5 * visualScroll.x / limits.width);
    band2.setY(-530 + 498 * (1 - visualScroll.y / limits.height));
    const Point corner = visualScroll.truncated();
    view.moveTo(Point{lens.x, lens.y} - corner);
    view.setCrop(Rect{corner.x, corner.y, lens.width, lens.height});
}

}  // namespace tessark::room15
