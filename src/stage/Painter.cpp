/*
 * Turns lists of draws into textured triangles on a canvas, and keeps the textures that this
 * takes. A list is culled from the top down, its pictures are fetched together, and it is then
 * painted from the bottom up, each draw by the overload for its source. Layers and masked draws
 * paint lists of their own into textures and so come back to the same method; counters of scratch
 * textures and layers in use tell such inner painting from painting the frame. Textures stay in
 * `kept_` under the address of their source until `sweep` drops them, and masked composites are
 * reused only between `beginFrame` and `endFrame`.
 */
#include "stage/Painter.h"

#include <utility>

#include "stage/TileGrid.h"

namespace stage {
namespace {

using platform::PixelRect;
using platform::Size;
using platform::Texture;
using platform::Vertex;

constexpr int LARGEST_TEXTURE = 4096;
constexpr double BAKED_DENSITY = 1.5;
constexpr std::size_t FREED_ENOUGH = 32 << 20;  ///< worth handing back to the system

/// How many frames a picture that is not kept ready keeps its texture once it is no longer drawn: a menu that is
/// closed, a tooltip that blinks. Half a second.
constexpr std::uint64_t UNLISTED_FRAMES = 30;

Vertex colourOf(std::uint32_t rgb, double alpha) {
    // Colours are premultiplied: 0xff8000 at alpha 0.5 gives 128, 64, 0 with an alpha of 128. The
    // alpha must lie in 0 to 1, or the byte would overflow.
    const auto channel = [&](std::uint32_t value) {
        return static_cast<std::uint8_t>(std::lround((value & 255) * alpha));
    };
    return {0, 0, channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(255), 0, 0};
}

Vertex placed(Vertex vertex, Point place, Point onTexture = {}) {
    vertex.x = static_cast<float>(place.x);
    vertex.y = static_cast<float>(place.y);
    vertex.u = static_cast<float>(onTexture.x);
    vertex.v = static_cast<float>(onTexture.y);
    return vertex;
}

/// The map that takes the unit square onto a rectangle.
Matrix onto(Rect rect) {
    // For a rectangle at 10, 20 of 100 by 50, the point 0.5, 0.5 goes to 60, 45. Its inverse turns
    // pixels into shares, which needs a width and height other than zero.
    return {rect.width, 0, 0, rect.height, rect.x, rect.y};
}

/// Two triangles for a block of a texture, which `matrix` takes from texture shares to pixels.
void addQuad(std::vector<Vertex>& triangles, Rect block, const Matrix& matrix, Vertex colour) {
    const Point corners[] = {
        block.corner(), {block.right(), block.y}, {block.right(), block.bottom()}, {block.x, block.bottom()}};
    for (const int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(placed(colour, matrix * corners[i], corners[i]));
}

platform::Blend blendOf(const Draw& draw) {
    // Comes first, so an opaque draw replaces what is below whatever its own blend says.
    if (draw.opaque()) return platform::Blend::replace;
    if (draw.blend == Blend::add) return platform::Blend::add;
    return draw.blend == Blend::multiply ? platform::Blend::multiply : platform::Blend::over;
}

PixelRect whole(Size size) {
    return {0, 0, size.width, size.height};
}

std::size_t bytesOf(const Texture* texture) {
    // The size_t in front makes the whole product wide, so a large texture can't overflow an int.
    return texture ? std::size_t{4} * texture->size().width * texture->size().height : 0;
}

void recolour(platform::Pixels& pixels, const ColourMatrix& colours) {
    const auto toByte = [](double value) { return static_cast<std::uint8_t>(std::lrint(value)); };
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        std::uint8_t* pixel = &pixels.rgba[i];
        // The matrix works on plain colours, so the premultiplied alpha is divided out first and
        // multiplied in again at the end. Under the identity matrix, a red of 64 at alpha 128
        // becomes 127.5 and then 127.5 * 128 / 255 = 64 again. A clear pixel counts as black,
        // which avoids dividing by zero.
        const double plain = pixel[3] == 0 ? 0 : 255.0 / pixel[3];
        const double red = pixel[0] * plain, green = pixel[1] * plain, blue = pixel[2] * plain, alpha = pixel[3];
        const auto mix = [&](const auto& row) {
            return std::clamp(row[0] * red + row[1] * green + row[2] * blue + row[3] * alpha + row[4], 0.0, 255.0);
        };
        const double newAlpha = mix(colours[3]);
        for (std::size_t c = 0; c < 3; ++c) pixel[c] = toByte(mix(colours[c]) * newAlpha / 255);
        pixel[3] = toByte(newAlpha);
    }
}

}  // namespace

void Painter::prepare(const std::shared_ptr<const Image>& image, bool urgent) {
    // A picture that gave no pixels has an entry in `kept_` too, so it isn't requested over and
    // over.
    if (!kept_.contains(image.get())) decoder_.request(image, urgent);
}

std::span<const Rect> Painter::inked(const Draw& draw) const {
    // Static because the span returned points to it. Until the picture has a texture, the whole of
    // it counts as inked, whereas `solid` and `dark` then claim nothing.
    static const Rect all{0, 0, 1, 1};
    const Kept* kept = painted(draw);
    return kept ? std::span<const Rect>(kept->inked) : std::span<const Rect>(&all, 1);
}

const Painter::Kept* Painter::painted(const Draw& draw) const {
    const auto* image = std::get_if<std::shared_ptr<const Image>>(&draw.source);
    const auto kept = image ? kept_.find(image->get()) : kept_.end();
    // Null for a source that is no picture, for a picture not kept yet and for one without a
    // texture, so the four queries built on this share one fallback.
    return kept == kept_.end() || !kept->second.texture ? nullptr : &kept->second;
}

std::span<const Rect> Painter::solid(const Draw& draw) const {
    const Kept* kept = painted(draw);
    return kept ? std::span<const Rect>(kept->solid) : std::span<const Rect>{};
}

std::optional<std::uint32_t> Painter::flat(const Draw& draw) const {
    const Kept* kept = painted(draw);
    return kept ? kept->flat : std::nullopt;
}

std::span<const Rect> Painter::dark(const Draw& draw) const {
    const Kept* kept = painted(draw);
    return kept ? std::span<const Rect>(kept->dark) : std::span<const Rect>{};
}

void Painter::markListed(const DrawList& list) {
    for (const Draw& draw : list) {
        if (const auto* image = std::get_if<std::shared_ptr<const Image>>(&draw.source)) {
            // Only looks up and never inserts: an entry made here would pass for a kept picture
            // without a texture.
            const auto kept = kept_.find(image->get());
            if (kept != kept_.end()) kept->second.listed = lists_;
        } else if (const auto* layer = std::get_if<std::shared_ptr<const Layer>>(&draw.source)) {
            markListed((*layer)->draws);
        } else if (const auto* masked = std::get_if<std::shared_ptr<const Masked>>(&draw.source)) {
            markListed((*masked)->draws);
            markListed((*masked)->mask);
        }
    }
}

void Painter::sweep(const DrawList& list) {
    // Counted up before marking, so what is in this list has an age of 0. A picture last listed at
    // 100 goes at 131, when its age of 31 first exceeds 30.
    ++lists_;
    markListed(list);
    std::size_t freed = 0;
    std::erase_if(kept_, [&](const auto& entry) {
        const Kept& kept = entry.second;
        // A picture that is let go is decoded again, on a worker, when it is next drawn.
        const auto resting = [&] { return !kept.picture->keptReady() && lists_ - kept.listed > UNLISTED_FRAMES; };
        // The source is tested first because `picture` is a bare pointer that is good only while
        // the source lives. Entries for lettering and layers are made without it, so they go only
        // with their source.
        const bool gone = kept.source.expired() || (kept.picture && resting());
        if (gone) freed += bytesOf(kept.texture.get());
        return gone;
    });
    decoder_.sweep();
    // A level that ends frees its pictures all at once.
    if (freed >= FREED_ENOUGH) decoder_.returnFreedMemory();
}

std::size_t Painter::bytes() const {
    std::size_t sum = decoder_.bytes();
    for (const auto& [source, kept] : kept_) sum += bytesOf(kept.texture.get());
    for (const auto& texture : scratch_) sum += bytesOf(texture.get());
    for (const auto& texture : composites_) sum += bytesOf(texture.get());
    return sum;
}

void Painter::paint(std::span<const Draw> list, const Canvas& canvas, Ground ground) {
    const Rect region = toRect(canvas.region);
    // Cut to the region before rounding, so whatever lies outside comes out empty.
    const auto pixelsOf = [&](Rect rect) { return toRect(toPixels((canvas.matrix * rect).intersection(region))); };

    // From the top down, pass over what misses the region or lies under the largest opaque picture so far.
    std::vector<const Draw*> seen;
    std::vector<std::shared_ptr<const Image>> missing;
    Rect covered;
    // Stops as soon as one opaque draw covers the region, as nothing below it can show.
    for (auto draw = list.rbegin(); draw != list.rend() && !covered.contains(region); ++draw) {
        const Rect reach = pixelsOf(draw->bounds());
        if (reach.empty() || covered.contains(reach)) continue;
        // Only the largest rectangle is remembered, not a union: two opaque halves side by side
        // don't hide what is below both. The draw itself was tested before this line, so it can't
        // hide itself.
        if (draw->opaque() && reach.area() > covered.area()) covered = reach;
        seen.push_back(&*draw);
        const auto* image = std::get_if<std::shared_ptr<const Image>>(&draw->source);
        // A picture drawn several times must be listed once, since `keepAll` fetches every element
        // of what it is given.
        if (image && !kept_.contains(image->get()) && std::ranges::find(missing, *image) == missing.end()) {
            missing.push_back(*image);
        }
    }
    // Done before any drawing, so that the pictures of this list are decoded side by side and not
    // one by one as their turn comes.
    keepAll(std::move(missing));

    // Only the strips around the opaque picture need clearing.
    const Rect core = covered.empty() ? Rect{region.x, region.y, region.width, 0} : covered;
    for (const Rect strip : {Rect::between(region.corner(), {region.right(), core.y}),
                             Rect::between({region.x, core.bottom()}, {region.right(), region.bottom()}),
                             Rect::between({region.x, core.y}, {core.x, core.bottom()}),
                             Rect::between({core.right(), core.y}, {region.right(), core.bottom()})}) {
        if (strip.empty() || ground == Ground::kept) continue;
        // Without a texture and with `replace`, this writes the plain colour: opaque black, or
        // fully clear for `Ground::nothing`.
        copy(nullptr, {0, 0, 1, 1}, {canvas.texture, {}, toPixels(strip)}, colourOf(0, ground == Ground::black ? 1 : 0),
             platform::Blend::replace);
    }

    // `seen` was filled from the top, so walking it backwards paints the lowest draw first.
    for (auto next = seen.rbegin(); next != seen.rend(); ++next) {
        const Draw& draw = **next;
        // The clip is in the coordinates of the list, so it goes through the outer matrix; only
        // the source's own contents go through the draw's matrix as well.
        const Canvas inner{canvas.texture, canvas.matrix * draw.matrix, toPixels(pixelsOf(draw.clip))};
        std::visit([&](const auto& source) { paint(draw, inner, source); }, draw.source);
    }
}

// Fetches the pictures without drawing them. It doesn't look into layers or masked draws, whose
// pictures are fetched when their own lists are painted.
void Painter::keep(std::span<const Draw> list) {
    std::vector<std::shared_ptr<const Image>> missing;
    for (const Draw& draw : list) {
        const auto* image = std::get_if<std::shared_ptr<const Image>>(&draw.source);
        if (image && !kept_.contains(image->get()) && std::ranges::find(missing, *image) == missing.end()) {
            missing.push_back(*image);
        }
    }
    keepAll(std::move(missing));
}

void Painter::keepAll(std::vector<std::shared_ptr<const Image>> images) {
    // Each is made a texture as soon as it is decoded, while the workers go on with the others.
    while (!images.empty()) {
        auto [index, decoded] = decoder_.takeFirst(images);
        // A damaged picture is kept without a texture, so it draws nothing and isn't decoded again
        // at each paint.
        auto texture = decoded.pixels.rgba.empty() ? nullptr : video_.createTexture(decoded.pixels);
        // `listed` starts at the current count; with an old one, the next `sweep` could drop the
        // picture before it was ever marked.
        kept_[images[index].get()] = {.source = images[index],
                                      .texture = std::move(texture),
                                      .inked = std::move(decoded.inked),
                                      .solid = std::move(decoded.solid),
                                      .flat = decoded.flat,
                                      .dark = std::move(decoded.dark),
                                      .picture = images[index].get(),
                                      .listed = lists_};
        // Must come last, as the entry above is filled from the element removed here.
        images.erase(images.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Painter::paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Image>& image) {
    if (!kept_.contains(image.get())) keepAll({image});
    stamp(kept_[image.get()], draw.area, draw, canvas);
}

void Painter::paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Lettering>& lettering) {
    const double magnification = canvas.matrix.magnification();
    // Whole pixel sizes keep small changes of scale from drawing the text anew: size 20 gives 26
    // at both 1.3 and 1.31. An entry holds one size, so a different one replaces the texture.
    const double pixelSize = std::clamp(std::round(lettering->size * magnification), 1.0, 1000.0);
    Kept& kept = kept_[lettering.get()];
    if (kept.density != pixelSize) {
        const platform::Pixels pixels = typesetter_.draw(lettering->text, static_cast<int>(pixelSize), lettering->bold);
        kept = {.source = lettering,
                .texture = pixels.rgba.empty() ? nullptr : video_.createTexture(pixels),
                .density = pixelSize};
    }
    if (!kept.texture) return;

    // Letters are sharpest with their pixels on the screen's.
    Rect area = Matrix::scaling(1 / magnification, 1 / magnification) * toRect(whole(kept.texture->size()));
    // Centres the text across the lettering's width, then moves its corner to a whole pixel and
    // back into local units: 10.4, 7.6 on the screen becomes 10, 8.
    const Point corner = canvas.matrix * Point{(lettering->width - area.width) / 2, 0};
    const Point snapped = canvas.matrix.inverse() * Point{std::round(corner.x), std::round(corner.y)};
    stamp(kept, {snapped.x, snapped.y, area.width, area.height}, draw, canvas);
}

void Painter::paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Mesh>& mesh) {
    std::vector<Vertex> triangles;
    for (const auto& [point, coverage] : mesh->corners) {
        // Coverage scales the alpha corner by corner, so a corner with 0 fades out. The corners
        // are used in threes, in the order they have in the mesh.
        triangles.push_back(placed(colourOf(draw.tint, draw.alpha * coverage), canvas.matrix * point));
    }
    video_.aim(canvas.texture, canvas.region);
    video_.draw(nullptr, triangles, blendOf(draw));
    ++drawCount;
    // Counts the draw's area within the region, not that of the triangles themselves.
    pixelCount += (canvas.matrix * draw.area).intersection(toRect(canvas.region)).area();
}

void Painter::paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Layer>& layer) {
    const double density = canvas.matrix.magnification();
    // A layer is rendered anew only when more than twice as fine a texture is needed: one made at
    // density 1 serves up to 2. Shrinking reuses it. The entry is looked up again afterwards,
    // since painting the layer's draws adds entries of its own.
    if (kept_[layer.get()].density * 2 < density) {
        auto texture = renderLayer(*layer, draw.area, density);
        kept_[layer.get()] = {.source = layer, .texture = std::move(texture), .density = density};
    }
    stamp(kept_[layer.get()], draw.area, draw, canvas);
}

void Painter::paint(const Draw& draw, const Canvas& canvas, const std::shared_ptr<const Masked>& masked) {
    const PixelRect region = toPixels((canvas.matrix * draw.area).intersection(toRect(canvas.region)));
    if (region.width <= 0 || region.height <= 0) return;

    // Drawing into a texture and then from it makes the GPU finish in between: in a frame, once for all patches.
    const bool inFrame = canvas.texture.size() == frameSize_ && scratchInUse_ == 0 && layersInUse_ == 0;
    const Composed* made = inFrame ? composed(*masked, canvas.matrix, draw.area) : nullptr;
    // A composite is cut to the frame's extent, so a patch that reaches beyond it is made in
    // scratch textures below.
    if (made && toRect(made->region).contains(toRect(region))) {
        Texture* texture = composites_[made->slot].get();
        // In a texture of 1000 by 800, a region at 100, 200 of 50 by 80 has the shares 0.1, 0.25,
        // 0.05, 0.1. The texture's own size counts, as it may be larger than the frame.
        const Rect shares = onto(toRect(whole(texture->size()))).inverse() * toRect(region);
        copy(texture, shares, {canvas.texture, {}, region}, colourOf(draw.tint, draw.alpha), blendOf(draw));
        return;
    }
    // Claiming an index keeps masked draws nested in this one off these two textures; they take
    // the next ones. Both are as large as the canvas, so its matrix and region hold in them
    // unchanged.
    Texture* content = scratch(scratchInUse_++, canvas.texture.size());
    Texture* mask = scratch(scratchInUse_++, canvas.texture.size());
    if (content && mask) {
        const auto blockOf = [&](const Texture& texture) {
            return onto(toRect(whole(texture.size()))).inverse() * toRect(region);
        };
        paint(masked->draws, {*content, canvas.matrix, region}, Ground::nothing);
        paint(masked->mask, {*mask, canvas.matrix, region}, Ground::nothing);
        // The mask is applied within the scratch texture, so the draw's own tint, alpha and blend
        // act once, on the finished result.
        copy(mask, blockOf(*mask), {*content, {}, region}, colourOf(0xffffff, 1), platform::Blend::mask);
        copy(content, blockOf(*content), {canvas.texture, {}, region}, colourOf(draw.tint, draw.alpha), blendOf(draw));
    }
    // Stands outside the condition: the indices must be given back even when a texture couldn't be
    // made.
    scratchInUse_ -= 2;
}

void Painter::stamp(const Kept& kept, Rect area, const Draw& draw, const Canvas& canvas) {
    if (!kept.texture) return;
    const Matrix sharesToPixels = canvas.matrix * onto(area);
    // Turned, blocks of unlike heights side by side would leave a pixel here and there between them, where the corner
    // of one lies on the side of the next: the picture is then drawn in one piece.
    Rect box;
    // The united box may take in clear parts between the blocks; they cost pixels but leave no
    // seams.
    if (!sharesToPixels.upright()) {
        for (const Rect& block : kept.inked) box = box.united(block);
    }
    std::vector<Vertex> triangles;
    for (const Rect& block : box.empty() ? std::span<const Rect>(kept.inked) : std::span<const Rect>(&box, 1)) {
        const double pixels = (sharesToPixels * block).intersection(toRect(canvas.region)).area();
        // Blocks that miss the region add no triangles, and if none is left the texture isn't
        // drawn at all.
        if (pixels > 0) addQuad(triangles, block, sharesToPixels, colourOf(draw.tint, draw.alpha));
        pixelCount += pixels;
    }
    if (triangles.empty()) return;
    video_.aim(canvas.texture, canvas.region);
    video_.draw(kept.texture.get(), triangles, blendOf(draw));
    ++drawCount;
}

void Painter::copy(Texture* texture, Rect from, const Canvas& canvas, Vertex colour, platform::Blend blend) {
    std::vector<Vertex> triangles;
    // Stretches `from` over the whole region and ignores the canvas's matrix. Neither rectangle
    // may be empty, and a null texture fills the region with the colour.
    addQuad(triangles, from, onto(toRect(canvas.region)) * onto(from).inverse(), colour);
    video_.aim(canvas.texture, canvas.region);
    video_.draw(texture, triangles, blend);
    ++drawCount;
    pixelCount += toRect(canvas.region).area();
}

void Painter::lay(Texture& texture, const Canvas& canvas, platform::Blend blend) {
    // Takes the same pixels that the region covers, so the texture is laid down in place and
    // unscaled.
    const Rect from = onto(toRect(whole(texture.size()))).inverse() * toRect(canvas.region);
    copy(&texture, from, {canvas.texture, {}, canvas.region}, colourOf(0xffffff, 1), blend);
}

std::unique_ptr<Texture> Painter::renderLayer(const Layer& layer, Rect area, double density) {
    const auto pixels = [&](double units) {
        // Rounded up so that a fraction of a pixel isn't cut off: 100.2 units at density 1.5 give
        // 151 pixels.
        return static_cast<int>(std::clamp<double>(std::ceil(units * density), 1, LARGEST_TEXTURE));
    };
    const Size wanted{pixels(area.width), pixels(area.height)};

    // A miniature drawn straight at its size would sparkle. It is drawn about as large as its pictures are, then
    // halved.
    double finest = 0;
    for (const Draw& draw : layer.draws) finest = std::max(finest, BAKED_DENSITY * draw.matrix.magnification());
    Size size = wanted;
    // At density 0.25 with a picture at magnification 1, `finest` is 1.5: the size doubles at 0.25
    // and at 0.5, then stops because 2 isn't below 1.5. The texture is drawn four times as wide
    // and high, unless that would exceed the limit.
    for (double drawn = density; drawn * 2 < finest && std::max(size.width, size.height) * 2 <= LARGEST_TEXTURE;
         drawn *= 2) {
        size = {size.width * 2, size.height * 2};
    }

    std::unique_ptr<Texture> texture = video_.createTarget(size);
    // While this is above zero, masked draws in the layer stay away from the frame's composites.
    ++layersInUse_;
    if (texture)
        paint(layer.draws, {*texture, onto(toRect(whole(size))) * onto(area).inverse(), whole(size)}, Ground::nothing);
    --layersInUse_;
    // Doubled sizes halve without a remainder, so this ends exactly at `wanted`. A target that
    // can't be made leaves null, which ends the loop and is returned.
    while (texture && size != wanted) {
        size = {size.width / 2, size.height / 2};
        std::unique_ptr<Texture> half = video_.createTarget(size);
        if (half)
            copy(texture.get(), {0, 0, 1, 1}, {*half, {}, whole(size)}, colourOf(0xffffff, 1),
                 platform::Blend::replace);
        texture = std::move(half);
    }
    if (!texture || !layer.colours) return texture;
    // Recolouring runs on the CPU, so it comes after the halving, when the fewest pixels are left
    // to read back.
    platform::Pixels read = video_.read(*texture);
    recolour(read, *layer.colours);
    return video_.createTexture(read);
}

void Painter::beginFrame(Size size, PixelRect extent) {
    // Slots count from 0, so the highest one plus 1 is the number of composites used. The maximum
    // is carried over all frames begun since the last `endFrame`.
    for (const Composed& made : composed_) mostComposed_ = std::max(mostComposed_, made.slot + 1);
    frameSize_ = size;
    extent_ = extent;
    composed_.clear();
}

void Painter::endFrame() {
    // Counts the last frame's composites and forgets them, along with their bare pointers to
    // masked sources. The empty size keeps later painting from matching a frame.
    beginFrame({}, {});
    // Lets go of composites that went unused: with slots 0 and 1 in use, a third is freed.
    composites_.resize(std::min(composites_.size(), std::exchange(mostComposed_, 0)));
}

const Painter::Composed* Painter::composed(const Masked& masked, const Matrix& matrix, Rect area) {
    for (const Composed& made : composed_) {
        // The area isn't compared; the caller checks that the region found contains its own.
        if (made.masked == &masked && made.matrix == matrix) return &made;
    }
    const PixelRect region =
        toPixels((matrix * area).intersection(toRect(extent_)).intersection(toRect(whole(frameSize_))));
    if (region.width <= 0 || region.height <= 0) return nullptr;
    // Drawn where it is in the frame, with the very numbers that a patch would be drawn with. Each composite is the
    // size of the frame, so those that lie apart, as a row of masked windows does, share one; a pixel is left between
    // them, for smoothing.
    const Rect margin = toRect(region).grown(1);
    std::size_t slot = 0;
    // Takes the first slot with no neighbour too close. Beside a region that ends at 100, one
    // starting at 100 needs another slot, while one starting at 101 can share.
    while (std::ranges::any_of(composed_, [&](const Composed& made) {
        return made.slot == slot && !toRect(made.region).intersection(margin).empty();
    })) {
        ++slot;
    }
    if (slot >= composites_.size()) composites_.resize(slot + 1);
    // The frame's size is fixed while composites are listed, so a texture that already holds
    // others is large enough and isn't replaced.
    Texture* content = atLeast(composites_[slot], frameSize_, video_);
    // Claimed before painting: the count above zero sends nested masked draws to scratch textures,
    // so `composites_` and `composed_` don't change underneath.
    Texture* mask = scratch(scratchInUse_++, frameSize_);
    if (content && mask) {
        const auto blockOf = [&](const Texture& texture) {
            return onto(toRect(whole(texture.size()))).inverse() * toRect(region);
        };
        // Clears and paints only this region, so other composites in the same texture stay intact.
        paint(masked.draws, {*content, matrix, region}, Ground::nothing);
        paint(masked.mask, {*mask, matrix, region}, Ground::nothing);
        copy(mask, blockOf(*mask), {*content, {}, region}, colourOf(0xffffff, 1), platform::Blend::mask);
    }
    --scratchInUse_;
    // A failure isn't recorded, and the caller falls back to scratch textures.
    if (!content || !mask) return nullptr;
    composed_.push_back({&masked, matrix, region, slot});
    // Points into a vector, so it is good only until the next composite is added or the frame
    // ends.
    return &composed_.back();
}

Texture* Painter::atLeast(std::unique_ptr<Texture>& texture, Size size, platform::Video& video) {
    const Size had = texture ? texture->size() : Size{};
    if (had.width < size.width || had.height < size.height) {
        // Each side grows by itself: 800 by 600 asked for 600 by 700 becomes 800 by 700. The old
        // contents are lost, and the result is null if no target can be made.
        texture = video.createTarget({std::max(had.width, size.width), std::max(had.height, size.height)});
    }
    return texture.get();
}

Texture* Painter::scratch(std::size_t index, Size size) {
    // Growing the list moves only the owning pointers, so textures already in use at lower indices
    // keep their addresses.
    if (index >= scratch_.size()) scratch_.resize(index + 1);
    const Size had = scratch_[index] ? scratch_[index]->size() : Size{};
    if (had.width < size.width || had.height < size.height) {
        scratch_[index] = video_.createTarget({std::max(had.width, size.width), std::max(had.height, size.height)});
    }
    return scratch_[index].get();
}

}  // namespace stage
