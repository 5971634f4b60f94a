#include "tessark/rooms/room6/PicturePuzzle.h"

namespace tessark::room6 {
namespace {

/// A layer's origin is its centre.
struct Layer {
    const char* asset;
    Point offset;  ///< the point of it that is in the middle of the canvas at rest
    Point factor;  ///< how far that point goes for each unit of scroll
};

constexpr Layer LAYERS[] = {
    {"PictureLayer3", {20, 50}, {0.35, -0.35}},
    {"PictureLayer2", {-120, 10}, {0.7, -0.4}},
    {"PictureLayer1", {145, -115}, {1.1, 0.3}},
};

constexpr Rect CANVAS{193, 50, 748, 660};
constexpr Point CANVAS_MIDDLE{CANVAS.x + CANVAS.width / 2, CANVAS.y + CANVAS.height / 2};
constexpr double DANCE_SPEED = 0.02;
constexpr double DANCE_RADIUS = 70;

/// Where the grips in the frame's slots stand at rest, and how far they go for each unit of scroll. They move with the
/// hand: against the scroll.
constexpr Point GRIPS_AT_REST{570, 400};
constexpr Point GRIPS_TRAVEL{0.45, 1};

double easedTowards(double from, double to) {
    const double next = from + (to - from) / 15;
    return std::abs(to - next) < 0.5 ? to : next;
}

}  // namespace

PicturePuzzle::PicturePuzzle() : View("PicturePuzzle") {
    Node& canvas = add<Node>();
    canvas.setCrop(CANVAS);
    canvas.setMouseEnabled(false);
    for (const Layer& layer : LAYERS) layers.push_back(&canvas.add<Clip>(layer.asset));
    updatePicture();

    grab.movesOver(painting_btn).endsOver(*this).onStart([this] { dance = false; }).onMove(&PicturePuzzle::drag);
}

void PicturePuzzle::activate() {
    grab.arm();
    onTick(&PicturePuzzle::update);
}

void PicturePuzzle::drag(Point way) {
    targetScroll.x = std::clamp(targetScroll.x - way.x, -500.0, 500.0);
    targetScroll.y = std::clamp(targetScroll.y - way.y, -150.0, 220.0);
}

void PicturePuzzle::update() {
    if (!visible()) return;
    if (dance) {
        angle += DANCE_SPEED;
        danceScroll.x = std::cos(angle) * DANCE_RADIUS;
    }
    scroll = {easedTowards(scroll.x, targetScroll.x), easedTowards(scroll.y, targetScroll.y)};
    updatePicture();
}

void PicturePuzzle::updatePicture() {
    const Point realScroll = scroll + danceScroll;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& [asset, offset, factor] = LAYERS[i];
        layers[i]->moveTo(CANVAS_MIDDLE - offset - Point{realScroll.x * factor.x, realScroll.y * factor.y});
    }
    grip_across.setX(GRIPS_AT_REST.x - realScroll.x * GRIPS_TRAVEL.x);
    grip_upright.setY(GRIPS_AT_REST.y - realScroll.y * GRIPS_TRAVEL.y);
}

}  // namespace tessark::room6
