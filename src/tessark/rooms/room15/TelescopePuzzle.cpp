#include "tessark/rooms/room15/TelescopePuzzle.h"

namespace tessark::room15 {

void TelescopePuzzle::enable() {
    hide(child("gray_cover"));
    show(picMask);
    child("distanceBand").setX(717);

    viewData = stage::Picture("TelescopeBigPicture");
    const Point size = Point{picMask.width(), picMask.height()}.truncated();
    limits = {0, 0, viewData.width() - size.x, viewData.height() - size.y};
    view.picture = stage::Picture(size.x, size.y);
    view.moveTo(picMask.position());
    view.setMask(&picMask);
    addChild(view);
    updateView();
    for (const char* part : {"band1", "band2", "stick1", "stick2", "ring1", "dragArea"}) child(part).raise();

    pan.movesOver(*this).endsOverShell().onMove(&TelescopePuzzle::mouseMove).arm();
    onTick(&TelescopePuzzle::update);
}

void TelescopePuzzle::update() {
    visualScroll = visualScroll + (scroll - visualScroll) * 0.1;
    band1.setX(-316 + 579.5 * visualScroll.x / limits.width);
    band2.setY(-530 + 498 * (1 - visualScroll.y / limits.height));
    updateView();
}

void TelescopePuzzle::updateView() {
    const Point corner = visualScroll.truncated();
    view.picture.clear();
    view.picture.copyPixels(viewData, {corner.x, corner.y, view.picture.width(), view.picture.height()});
}

}  // namespace tessark::room15
