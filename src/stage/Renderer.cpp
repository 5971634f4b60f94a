#include "stage/Renderer.h"

#include "stage/Painter.h"
#include "stage/TileGrid.h"

namespace stage {
namespace {

/// The draws that only one of two lists has. All others stand in both, in the same order, so the two pictures can
/// differ only where these are.
std::vector<const Draw*> difference(const DrawList& before, const DrawList& now) {
    std::vector<const Draw*> changed;
    auto unmatched = before.begin();
    for (const Draw& draw : now) {
        const auto twin = std::find(unmatched, before.end(), draw);
        if (twin == before.end()) {
            changed.push_back(&draw);
            continue;
        }
        for (; unmatched != twin; ++unmatched) changed.push_back(&*unmatched);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) changed.push_back(&*unmatched);
    return changed;
}

/// Takes out what lies wholly under the largest opaque picture above it, so that what moves there costs no frame.
void dropCovered(DrawList& list) {
    Rect covered;
    DrawList seen;
    for (auto draw = list.rbegin(); draw != list.rend(); ++draw) {
        const Rect bounds = draw->bounds();
        if (covered.grown(1e-6).contains(bounds)) continue;
        if (draw->opaque() && bounds.area() > covered.area()) covered = bounds;
        seen.push_back(std::move(*draw));
    }
    list.assign(std::make_move_iterator(seen.rbegin()), std::make_move_iterator(seen.rend()));
}

}  // namespace

struct Renderer::State {
    Stage& stage;
    platform::Video& video;
    Painter painter;
    std::unique_ptr<platform::Texture> frame;
    DrawList shown;
};

Renderer::Renderer(Stage& stage, platform::Video& video)
    : state_(new State{stage, video, {video, stage.host.typesetter}}) {}

Renderer::~Renderer() = default;

bool Renderer::render() {
    auto& [stage, video, painter, frame, shown] = *state_;
    painter.drawCount = 0;
    painter.pixelCount = 0;
    painter.sweep();

    DrawList list = stage.drawList();
    dropCovered(list);

    const platform::Size size = video.pixelSize();
    const platform::Size screen = stage.host.system.screenSize();
    const Matrix toFrame =
        Matrix::scaling(1.0 * size.width / screen.width, 1.0 * size.height / screen.height) * stage.stageToScreen();

    TileGrid changed(size, 48);
    if (!frame || frame->size() != size) {
        frame = video.createTarget(size);
        changed.mark({0, 0, size.width, size.height});
    }
    if (!frame) return false;
    for (const Draw* draw : difference(shown, list)) changed.mark(toPixels((toFrame * draw->bounds()).grown(1)));

    const auto patches = changed.patches();
    for (const platform::PixelRect& patch : patches) painter.paint(list, {*frame, toFrame, patch}, true);
    shown = std::move(list);

    // Only now the pictures that can wait, so that they did not hold up those of this frame.
    for (const auto& image : stage.package.takeNewImages()) painter.prepare(image, false);
    return !patches.empty();
}

void Renderer::present() {
    if (state_->frame) state_->video.present(*state_->frame);
}

void Renderer::invalidate() {
    state_->frame.reset();
}

platform::Pixels Renderer::screenshot() {
    render();
    return state_->frame ? state_->video.read(*state_->frame) : platform::Pixels{};
}

Renderer::Cost Renderer::cost() const {
    const platform::Size size = state_->video.pixelSize();
    return {state_->painter.drawCount, state_->painter.pixelCount / size.width / size.height};
}

std::size_t Renderer::pictureBytes() const {
    return state_->painter.bytes();
}

bool Renderer::decoding() const {
    return state_->painter.decoding();
}

}  // namespace stage
