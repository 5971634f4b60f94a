#include "stage/Renderer.h"

#include <array>
#include <numeric>

#include "stage/Painter.h"
#include "stage/TileGrid.h"

namespace stage {
namespace {

/// The side of the tiles in which changes are marked, in pixels.
constexpr int TILE = 48;

/// What a pixel copied pixel for pixel costs, against one painted from a picture: it reads one pixel, not four.
constexpr double COPIED = 0.75;

/// How much cheaper mending has to be than painting straight into the window for a kept frame that is behind to be
/// painted whole again: the two ways are not to take turns from frame to frame.
constexpr double STALE_MENDING = 1.25;

/// What it costs, in screens of painted pixels, to draw into the kept frame and then show it: the GPU has to finish the
/// one before it can read it for the other. Drawing over a copy of the kept frame in the window saves that, for as long
/// as the patches by which the kept frame lags behind cost no more than that to paint again each frame.
constexpr double FINISHING = 0.15;

/// A draw that only one of two lists has, and where in the new list it stands, or the place of the first draw that
/// stood above it.
struct Change {
    const Draw* draw;
    std::size_t depth;
    bool added;
};

/// The draws that only one of two lists has. All others stand in both, in the same order, so the two pictures can
/// differ only where these are.
std::vector<Change> difference(std::span<const Draw> before, std::span<const Draw> now) {
    std::vector<Change> changed;
    auto unmatched = before.begin();
    for (std::size_t depth = 0; depth < now.size(); ++depth) {
        const auto twin = std::find(unmatched, before.end(), now[depth]);
        if (twin == before.end()) {
            changed.push_back({&now[depth], depth, true});
            continue;
        }
        for (; unmatched != twin; ++unmatched) changed.push_back({&*unmatched, depth, false});
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) changed.push_back({&*unmatched, now.size(), false});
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

/// What takes a draw's area, in shares of it, to the stage.
Matrix sharesToStage(const Draw& draw) {
    const Rect& area = draw.area;
    return draw.matrix * Matrix{area.width, 0, 0, area.height, area.x, area.y};
}

/// Marks the pixels that a draw can have touched, and gives their number: only the inked blocks of a picture count,
/// since a glow or a frame may span the screen and leave most of it bare.
double markReach(TileGrid& grid, const Draw& draw, const Matrix& toFrame, const Painter& painter) {
    const Matrix toStage = sharesToStage(draw);
    double marked = 0;
    for (const Rect& block : painter.inked(draw)) {
        const Rect reach = (toStage * block).intersection(draw.clip);
        if (reach.empty()) continue;
        const platform::PixelRect pixels = toPixels((toFrame * reach).grown(1));
        grid.mark(pixels);
        marked += 1.0 * pixels.width * pixels.height;
    }
    return marked;
}

/// The pixels that painting the draws touches in the whole frame and in some patches of it, counting only the inked
/// blocks of pictures and not what hides what.
struct Painted {
    double whole = 0;
    double inPatches = 0;
};

Painted pixelsOf(std::span<const Draw> draws, std::span<const platform::PixelRect> patches, const Matrix& toFrame,
                 const Painter& painter, platform::Size size) {
    const Rect frame{0, 0, 1.0 * size.width, 1.0 * size.height};
    Painted painted;
    for (const Draw& draw : draws) {
        const Matrix toStage = sharesToStage(draw);
        for (const Rect& block : painter.inked(draw)) {
            const Rect reach = (toStage * block).intersection(draw.clip);
            if (reach.empty()) continue;
            const Rect inFrame = toFrame * reach;
            painted.whole += inFrame.intersection(frame).area();
            for (const platform::PixelRect& patch : patches) {
                painted.inPatches += inFrame.intersection(toRect(patch)).area();
            }
        }
    }
    return painted;
}

/// Clears what lies wholly under the opaque parts of a draw: there nothing below it can show.
void unmarkCovered(TileGrid& grid, const Draw& draw, const Matrix& toFrame, const Painter& painter) {
    if (draw.alpha < 1 || draw.blend != Blend::normal || !draw.matrix.upright()) return;
    const Matrix sharesToFrame = toFrame * sharesToStage(draw);
    for (const Rect& block : painter.solid(draw)) {
        const Rect covered = (sharesToFrame * block).intersection(toFrame * draw.clip).grown(-1);
        if (!covered.empty()) grid.unmark(toPixels(covered));
    }
}

/// The draws that only one of two lists has, the pixels that each marked, and where the new list is still from the
/// last of them up.
struct Marked {
    std::vector<Change> changes;
    std::vector<double> pixels;
    std::size_t stillFrom = 0;
};

/// Marks where two lists can give different pictures: the reach of each draw that only one of them has, less what a
/// still picture above it hides.
Marked markChanges(TileGrid& grid, std::span<const Draw> before, std::span<const Draw> now, const Matrix& toFrame,
                   const Painter& painter) {
    Marked marked{difference(before, now)};
    for (const Change& change : marked.changes) {
        marked.pixels.push_back(markReach(grid, *change.draw, toFrame, painter));
        marked.stillFrom = std::max(marked.stillFrom, change.depth + change.added);
    }
    // What changed under a still picture's opaque parts is hidden as it was.
    for (std::size_t above = marked.stillFrom; above < now.size(); ++above) {
        unmarkCovered(grid, now[above], toFrame, painter);
    }
    return marked;
}

/// The blocks of a draw, in the target's pixels, in which it lays opaque black over what is below.
std::vector<Rect> darkIn(const Draw& draw, const Matrix& toTarget, const Painter& painter) {
    std::vector<Rect> blocks;
    if (draw.blend != Blend::normal || !draw.matrix.upright()) return blocks;
    const Matrix sharesToTarget = toTarget * sharesToStage(draw);
    for (const Rect& block : painter.dark(draw)) {
        const Rect dark = (sharesToTarget * block).intersection(toTarget * draw.clip);
        if (!dark.empty()) blocks.push_back(dark);
    }
    return blocks;
}

/// Pieces of a patch, where a shade over part of it (a picture that is opaque black there) is wholly dark and where
/// it is not, so that it darkens the copy of the base in the first. None where no shade darkens a good share of it.
std::vector<platform::PixelRect> shadedPieces(std::span<const Draw> draws, const Matrix& toTarget,
                                              const platform::PixelRect& patch, platform::Size size,
                                              const Painter& painter) {
    const Rect whole = toRect(patch);
    for (const Draw& draw : draws) {
        const std::vector<Rect> dark = darkIn(draw, toTarget, painter);
        if (dark.empty()) continue;
        if (std::ranges::any_of(dark, [&](const Rect& block) { return block.contains(whole); })) return {};
        // The tiles that lie wholly in the dark, and the rest.
        std::vector<platform::PixelRect> pieces;
        TileGrid rest(size, TILE);
        rest.mark(patch);
        double darkened = 0;
        for (const Rect& block : dark) {
            const auto inward = [](double edge, bool up) {
                return static_cast<int>(up ? std::ceil(edge / TILE) : std::floor(edge / TILE)) * TILE;
            };
            const int left = inward(block.x, true), top = inward(block.y, true);
            const Rect inner = Rect{1.0 * left, 1.0 * top, 1.0 * inward(block.right(), false) - left,
                                    1.0 * inward(block.bottom(), false) - top}
                                   .intersection(whole);
            if (inner.empty()) continue;
            rest.unmark(toPixels(inner));
            pieces.push_back(toPixels(inner));
            darkened += inner.area();
        }
        if (darkened < whole.area() / 4) continue;
        for (const platform::PixelRect& other : rest.patches()) {
            const Rect piece = toRect(other).intersection(whole);
            if (!piece.empty()) pieces.push_back(toPixels(piece));
        }
        return pieces;
    }
    return {};
}

/// A colour as 0xRRGGBB, each channel multiplied by a factor.
std::uint32_t scaled(std::uint32_t colour, const std::array<double, 3>& factor) {
    std::uint32_t result = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double value = (colour >> (16 - 8 * channel) & 255) * factor[channel];
        result = result << 8 | static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    return result;
}

/// A tint is a picture of one opaque colour, multiplied over all of a patch. Multiplying by a colour comes to the same
/// whether it is done to the finished picture or to each thing before it is blended, normally, added or multiplied,
/// so each tint is taken out, and its colour multiplies the copy of the base and what lies between. Gives the colour
/// of the copy, and the draws that are left where there was a tint. A view that is scaled to the window
/// may leave a column of pixels half tinted at its edge: that is let go.
std::pair<std::uint32_t, std::optional<DrawList>> foldTints(std::span<const Draw> draws, const Matrix& toTarget,
                                                            const platform::PixelRect& patch, const Painter& painter) {
    const auto factorOf = [&](const Draw& draw) -> std::optional<std::array<double, 3>> {
        std::optional<std::uint32_t> colour;
        if (draw.blend == Blend::multiply && draw.matrix.upright() &&
            (toTarget * draw.bounds()).grown(1).contains(toRect(patch))) {
            colour = painter.flat(draw);
        } else if (std::ranges::any_of(darkIn(draw, toTarget, painter),
                                       [&](const Rect& dark) { return dark.contains(toRect(patch)); })) {
            // Black laid over the patch only darkens it.
            colour = 0;
        }
        if (!colour) return {};
        // As the GPU multiplies: by the picture's colour in the draw's tint, at the draw's alpha, in steps of 255.
        const auto step = [&](double value) { return static_cast<double>(std::lround(value * draw.alpha)); };
        std::array<double, 3> factor{};
        for (int channel = 0; channel < 3; ++channel) {
            const int shift = 16 - 8 * channel;
            const double picture = *colour >> shift & 255, tinted = step(draw.tint >> shift & 255);
            factor[channel] = (picture * tinted / 255 + 255 - step(255)) / 255;
        }
        return factor;
    };
    std::vector<std::optional<std::array<double, 3>>> factors;
    std::size_t tinted = 0;  // the draws up to the topmost tint
    for (const Draw& draw : draws) {
        factors.push_back(factorOf(draw));
        if (factors.back()) tinted = factors.size();
    }
    if (tinted == 0) return {0xffffff, {}};

    // Each draw is multiplied by the tints above it, and the base by all. What is itself multiplied over the picture
    // below takes the tint from that.
    DrawList left;
    std::array<double, 3> above{1, 1, 1};
    for (std::size_t i = tinted; i-- > 0;) {
        if (factors[i]) {
            for (int channel = 0; channel < 3; ++channel) above[channel] *= (*factors[i])[channel];
            continue;
        }
        left.push_back(draws[i]);
        if (draws[i].blend != Blend::multiply) left.back().tint = scaled(draws[i].tint, above);
    }
    std::ranges::reverse(left);
    left.insert(left.end(), draws.begin() + static_cast<std::ptrdiff_t>(tinted), draws.end());
    return {scaled(0xffffff, above), std::move(left)};
}

/// The pixels of some patches.
double areaOf(const std::vector<platform::PixelRect>& patches) {
    double area = 0;
    for (const platform::PixelRect& patch : patches) area += 1.0 * patch.width * patch.height;
    return area;
}

/// The box around some patches.
platform::PixelRect extentOf(const std::vector<platform::PixelRect>& patches) {
    Rect extent;
    for (const platform::PixelRect& patch : patches) extent = extent.united(toRect(patch));
    return toPixels(extent);
}

/// Walks the changes from the bottom up, or from the top down, while those passed hold no more than an eighth of the
/// pixels that changed, and gives the last one reached.
const Change* lastOfFew(const std::vector<Change>& changes, const std::vector<double>& pixels, bool fromTop) {
    std::vector<std::size_t> order(changes.size());
    std::iota(order.begin(), order.end(), 0);
    const auto deeper = [fromTop](std::size_t one, std::size_t other) { return fromTop ? one > other : one < other; };
    std::ranges::sort(order, deeper, [&](std::size_t i) { return changes[i].depth; });
    const double total = std::accumulate(pixels.begin(), pixels.end(), 0.0);
    double passed = 0;
    const Change* last = nullptr;
    for (const std::size_t i : order) {
        if (passed > total / 8) break;
        last = &changes[i];
        passed += pixels[i];
    }
    return last;
}

/// The depth under which only a small share of the changes lie: below it the picture can be kept.
std::size_t depthOfMotion(const std::vector<Change>& changes, const std::vector<double>& pixels) {
    const Change* last = lastOfFew(changes, pixels, false);
    return last ? last->depth : 0;
}

/// The depth from which up only a small share of the changes lie: above it the picture can be kept, and those changes
/// mended in it.
std::size_t topOfMotion(const std::vector<Change>& changes, const std::vector<double>& pixels) {
    const Change* last = lastOfFew(changes, pixels, true);
    return last ? last->depth + last->added : 0;
}

}  // namespace

struct Renderer::State {
    Stage& stage;
    platform::Video& video;
    Painter painter;
    std::unique_ptr<platform::Texture> frame;
    DrawList shown;

    /// The bottom of the frame as it stands under what moves, its first `baseDepth` draws painted over black.
    std::unique_ptr<platform::Texture> base;
    std::size_t baseDepth = 0;
    std::size_t lastDepth = 0;  ///< how many draws at the bottom the last change left alone

    /// A frame that costs less to paint whole than to mend is drawn straight into the window when it is presented:
    /// there it needs no copy. The kept frame is then `stale` until it is painted whole.
    bool straight = false;
    bool stale = false;

    /// A frame that differs from the kept one in a few patches is drawn into the window over a copy of the kept frame,
    /// which is left as it was. It then lags behind the window by those patches (`lag`), and holds `framed`, until
    /// painting them again each frame costs more than catching up.
    bool overlaid = false;
    bool lagging = false;
    DrawList framed;
    std::vector<platform::PixelRect> lag;

    /// The top of a frame that is drawn into the window, over what moves: its last `topKept.size()` draws, all drawn
    /// normally, painted over nothing, to be laid over each patch at once.
    std::unique_ptr<platform::Texture> top;
    DrawList topKept;
    std::size_t lastStill = 0;  ///< where the list was still from in the last frame that changed

    bool framing = false;    ///< the kept frame has to be brought up to date
    bool forgotten = false;  ///< the kept frame is to be painted anew, whole, in the texture that it has
    bool lastStraight = false;
    bool lastOverlaid = false;
    bool lastKeptTop = false;
    Matrix toFrame;

    /// Where the kept frame has changed since it was last shown, unless it is to be shown whole.
    std::vector<platform::PixelRect> unshown;
    bool showWhole = true;
    double lastShown = 0;

    void changedInFrame(const std::vector<platform::PixelRect>& patches) {
        // The patches of so many frames that were not shown are not worth telling apart.
        constexpr std::size_t MOST_PATCHES = 4096;
        if (showWhole) return;
        unshown.insert(unshown.end(), patches.begin(), patches.end());
        if (unshown.size() > MOST_PATCHES) showWhole = true;
    }

    /// Repaints the patches of a texture in which two lists that it was painted from differ, over the ground.
    void mend(platform::Texture& target, std::span<const Draw> before, std::span<const Draw> now, const Matrix& toFrame,
              Painter::Ground ground) {
        TileGrid stale(target.size(), TILE);
        for (const Change& change : difference(before, now)) markReach(stale, *change.draw, toFrame, painter);
        const auto patches = stale.gathered();
        painter.beginFrame(target.size(), extentOf(patches));
        for (const platform::PixelRect& patch : patches) painter.paint(now, {target, toFrame, patch}, ground);
    }

    /// Where the kept top begins in the list, or the list's end where it does not hold the list's top.
    std::size_t topDepth(const DrawList& list) const {
        const std::size_t held = top ? topKept.size() : 0;
        const bool holds = held > 0 && held <= list.size() && list.size() - held >= baseDepth &&
                           std::equal(topKept.begin(), topKept.end(), list.end() - static_cast<std::ptrdiff_t>(held));
        return list.size() - (holds ? held : 0);
    }

    /// Paints one patch of a target: the list over black, or what lies above the base over a copy of it; with the
    /// kept top laid over the rest in one piece, if it is asked for and holds the list's top.
    void paintPatch(const DrawList& list, platform::Texture& target, const Matrix& toTarget,
                    const platform::PixelRect& patch, bool withTop = false) {
        const std::size_t upTo = withTop ? topDepth(list) : list.size();
        const std::span<const Draw> middle = std::span(list).first(upTo).subspan(baseDepth);
        if (baseDepth == 0) {
            painter.paint(middle, {target, toTarget, patch}, Painter::Ground::black);
        } else {
            const auto pieces = shadedPieces(middle, toTarget, patch, target.size(), painter);
            for (const platform::PixelRect& piece : pieces) paintPatch(list, target, toTarget, piece, withTop);
            if (!pieces.empty()) return;
            const auto [tint, draws] = foldTints(middle, toTarget, patch, painter);
            video.aim(target, patch);
            video.copy(*base, patch, tint);
            ++painter.drawCount;
            painter.pixelCount += 1.0 * patch.width * patch.height;
            painter.paint(draws ? std::span(*draws) : middle, {target, toTarget, patch}, Painter::Ground::kept);
        }
        if (upTo == list.size()) return;

        // Pixel for pixel, as the top was painted over nothing.
        painter.lay(*top, {target, toTarget, patch}, platform::Blend::over);
        lastKeptTop = true;
    }
};

Renderer::Renderer(Stage& stage, platform::Video& video)
    : state_(new State{stage, video, {video, stage.host.typesetter}}) {}

Renderer::~Renderer() = default;

bool Renderer::render() {
    State& s = *state_;
    s.painter.drawCount = 0;
    s.painter.pixelCount = 0;
    s.lastKeptTop = false;

    DrawList list = s.stage.drawList();
    s.painter.sweep(list);
    dropCovered(list);

    const platform::Size size = s.video.pixelSize();
    const platform::Size screen = s.stage.host.system.screenSize();
    const Matrix toFrame =
        Matrix::scaling(1.0 * size.width / screen.width, 1.0 * size.height / screen.height) * s.stage.stageToScreen();
    const platform::PixelRect all{0, 0, size.width, size.height};

    TileGrid changed(size, TILE);  // where the frame differs from the one shown before it
    std::size_t depth = 0;
    std::size_t stillFrom = 0;  // where the list is still from, up, but for small changes
    const bool kept = s.frame && s.frame->size() == size && !s.forgotten;
    if (!kept) {
        s.showWhole = true;
        if (!s.frame || s.frame->size() != size) {
            s.frame.reset();
            s.frame = s.video.createTarget(size);
        }
        s.forgotten = false;
        s.lagging = false;
        s.base.reset();
        s.baseDepth = 0;
        changed.mark(all);
    } else {
        const Marked marked = markChanges(changed, s.shown, list, toFrame, s.painter);
        depth = depthOfMotion(marked.changes, marked.pixels);
        stillFrom = topOfMotion(marked.changes, marked.pixels);
    }
    if (!s.frame) return false;

    auto patches = changed.gathered();
    if (!patches.empty()) keepBase(list, depth, toFrame);
    if (s.baseDepth == 0) s.base.reset();

    // Where the kept frame differs from this one: the patches of this frame, and those by which it lags.
    const bool lagging = kept && !s.stale && s.lagging;
    std::vector<platform::PixelRect> behind = patches;
    if (lagging) {
        TileGrid sinceKept(size, TILE);
        markChanges(sinceKept, s.framed, list, toFrame, s.painter);
        behind = sinceKept.gathered();
    }

    // A frame is drawn straight into the window where painting it whole there costs fewer pixels than mending the
    // kept frame and copying that into the window. Once the kept frame is behind, mending it means painting it whole
    // first: that pays only where mending is clearly cheaper. Otherwise, where the window is copied into whole in any
    // case, the frame is drawn there over a copy of the kept frame, until the lag of that costs more to paint again
    // than finishing the kept frame would. The first frame is kept whole, so that what changes after it is mended
    // there.
    enum class Way { mend, overlay, straight };
    const auto cheapest = [&] {
        platform::Texture* window = s.video.windowTarget();
        if (!kept || s.framing || patches.empty() || !window || window->size() != size) return Way::mend;
        const double screen = 1.0 * size.width * size.height;
        const std::span<const Draw> above = std::span(list).subspan(std::min(s.baseDepth, list.size()));
        const bool based = s.baseDepth > 0;
        const auto painting = [&](const std::vector<platform::PixelRect>& set, const Painted& painted) {
            return (based ? COPIED * areaOf(set) : 0) + painted.inPatches;
        };
        const Painted now = pixelsOf(above, patches, toFrame, s.painter, size);
        const double mending = painting(patches, now);
        const double lagged = lagging ? painting(behind, pixelsOf(above, behind, toFrame, s.painter, size)) : mending;
        double copied = COPIED * (s.video.mendsWindow() ? areaOf(behind) : screen);
        const double whole = (based ? COPIED * screen : 0) + now.whole;
        const bool overlaid = !s.video.mendsWindow() && !s.stale && lagged - mending <= FINISHING * screen;
        if (overlaid) copied -= COPIED * areaOf(behind);
        if (whole <= (s.stale ? STALE_MENDING : 1) * (lagged + copied)) return Way::straight;
        return overlaid ? Way::overlay : Way::mend;
    };
    const Way way = cheapest();
    s.lastStraight = way == Way::straight;
    s.lastOverlaid = way == Way::overlay;
    if (way != Way::mend) {
        // It is painted when it is presented. Its pictures are made textures now, as for any frame, and what is opaque
        // in them is known.
        s.painter.keep(list);
        keepTop(list, stillFrom, way == Way::straight ? std::vector{all} : behind, toFrame);
        if (way == Way::straight) {
            s.straight = s.stale = true;
            s.lagging = false;
            s.framed.clear();
        } else {
            s.overlaid = s.lagging = true;
            s.lag = std::move(behind);
        }
        s.toFrame = toFrame;
        s.shown = std::move(list);
        for (const auto& image : s.stage.package.takeNewImages()) s.painter.prepare(image, false);
        return true;
    }

    // The kept frame catches up with what it lags by when it has to, or when anything is painted into it.
    const bool catchingUp = !lagging || !patches.empty() || s.framing;
    std::vector<platform::PixelRect> mended = catchingUp ? std::move(behind) : std::move(patches);
    if (s.stale && (!mended.empty() || s.framing)) {
        changed.mark(all);
        mended = changed.gathered();
        s.stale = false;
    }
    s.straight = false;
    s.painter.beginFrame(size, extentOf(mended));
    for (const platform::PixelRect& patch : mended) s.paintPatch(list, *s.frame, toFrame, patch);
    s.painter.endFrame();
    s.changedInFrame(mended);
    if (catchingUp) {
        s.framed = list;
        s.lagging = false;
    }
    const bool drawn = !mended.empty();
    s.shown = std::move(list);

    // Only now the pictures that can wait, so that they did not hold up those of this frame.
    for (const auto& image : s.stage.package.takeNewImages()) s.painter.prepare(image, false);
    return drawn;
}

void Renderer::keepBase(const DrawList& list, std::size_t depth, const Matrix& toFrame) {
    State& s = *state_;
    const platform::Size size = s.frame->size();
    const bool settled = std::exchange(s.lastDepth, depth) == depth;

    // What moves under the kept base would have it repainted nearly whole: better to paint the frame from the bottom.
    if (depth < s.baseDepth || list.size() < s.baseDepth) s.baseDepth = 0;

    if (settled && depth != s.baseDepth && depth >= 2) {
        if (!s.base) s.base = s.video.createTarget(size);
        if (!s.base) return;
        s.painter.beginFrame(size, {0, 0, size.width, size.height});
        s.painter.paint(std::span(list).first(depth), {*s.base, toFrame, {0, 0, size.width, size.height}},
                        Painter::Ground::black);
        s.baseDepth = depth;
        return;
    }
    if (s.baseDepth == 0) return;

    // Small changes below the base are mended in it.
    s.mend(*s.base, std::span(s.shown).first(s.baseDepth), std::span(list).first(s.baseDepth), toFrame,
           Painter::Ground::black);
}

void Renderer::keepTop(const DrawList& list, std::size_t stillFrom, const std::vector<platform::PixelRect>& patches,
                       const Matrix& toFrame) {
    State& s = *state_;
    const bool settled = std::exchange(s.lastStill, stillFrom) == stillFrom;
    if (s.topDepth(list) < list.size()) return;
    const platform::Size size = s.frame->size();
    const std::span<const Draw> still = std::span(list).subspan(std::min(stillFrom, list.size()));
    const auto normal = [](const Draw& draw) { return draw.blend == Blend::normal; };

    // Small changes in the top are mended in it.
    if (s.top && s.topKept.size() == still.size() && stillFrom > s.baseDepth && std::ranges::all_of(still, normal)) {
        s.mend(*s.top, s.topKept, still, toFrame, Painter::Ground::nothing);
        s.painter.endFrame();
        s.topKept.assign(still.begin(), still.end());
        return;
    }
    s.top.reset();
    s.topKept.clear();
    if (!settled || patches.empty() || stillFrom <= s.baseDepth || stillFrom >= list.size()) return;

    // Only draws that are laid over what is below can be laid over it in one piece, and that pays only where they
    // paint the patches over more than once.
    if (!std::ranges::all_of(still, normal)) return;
    if (pixelsOf(still, patches, toFrame, s.painter, size).inPatches < 1.5 * areaOf(patches)) return;

    s.top = s.video.createTarget(size);
    if (!s.top) return;
    const platform::PixelRect all{0, 0, size.width, size.height};
    s.painter.beginFrame(size, all);
    s.painter.paint(still, {*s.top, toFrame, all}, Painter::Ground::nothing);
    s.painter.endFrame();
    s.topKept.assign(still.begin(), still.end());
}

void Renderer::present() {
    State& s = *state_;
    const auto showKept = [&] {
        if (!s.frame) return;
        if (std::exchange(s.showWhole, false)) {
            s.video.present(*s.frame);
            s.lastShown = 1;
        } else {
            s.lastShown = s.video.presentChanges(*s.frame, s.unshown);
        }
        s.unshown.clear();
    };
    s.lastShown = 0;
    const bool straight = std::exchange(s.straight, false), overlaid = std::exchange(s.overlaid, false);
    if (!straight && !overlaid) {
        showKept();
        return;
    }
    const platform::Size size = s.frame->size();
    platform::Texture* window = s.video.windowTarget();
    if (!window || window->size() != size) {
        // The window has changed its shape since.
        s.framing = true;
        render();
        s.framing = false;
        s.showWhole = true;
        showKept();
        return;
    }
    const platform::PixelRect all{0, 0, size.width, size.height};
    if (straight) {
        s.painter.beginFrame(size, all);
        s.paintPatch(s.shown, *window, s.toFrame, all, true);
    } else {
        // The kept frame is copied only where it is not painted over.
        TileGrid outside(size, TILE);
        outside.mark(all);
        for (const platform::PixelRect& patch : s.lag) outside.unmark(patch);
        s.video.aim(*window, all);
        for (const platform::PixelRect& block : outside.patches()) {
            s.video.copy(*s.frame, block, 0xffffff);
            s.lastShown += 1.0 * block.width * block.height / size.width / size.height;
        }
        s.painter.beginFrame(size, extentOf(s.lag));
        for (const platform::PixelRect& patch : s.lag) s.paintPatch(s.shown, *window, s.toFrame, patch, true);
    }
    s.painter.endFrame();
    s.video.show();
    // The kept frame is shown whole the next time: the window holds another picture now.
    s.showWhole = true;
    s.unshown.clear();
}

void Renderer::invalidate() {
    State& s = *state_;
    s.forgotten = true;
    s.showWhole = true;
    s.base.reset();
    s.top.reset();
    s.topKept.clear();
    s.straight = s.stale = s.overlaid = s.lagging = false;
}

platform::Pixels Renderer::screenshot() {
    State& s = *state_;
    s.framing = true;
    render();
    s.framing = false;
    s.showWhole = true;
    return s.frame ? s.video.read(*s.frame) : platform::Pixels{};
}

Renderer::Cost Renderer::cost() const {
    const platform::Size size = state_->video.pixelSize();
    return {state_->painter.drawCount, state_->painter.pixelCount / size.width / size.height,
            state_->lastStraight,      state_->lastOverlaid,
            state_->lastKeptTop,       state_->lastShown};
}

std::size_t Renderer::pictureBytes() const {
    return state_->painter.bytes();
}

bool Renderer::decoding() const {
    return state_->painter.decoding();
}

}  // namespace stage
