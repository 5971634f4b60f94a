#include "platform/sdl/SdlVideo.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Desktop.h"

namespace platform::sdl {
namespace {

/// Takes whatever texture is drawn into off the framebuffer that is bound: glFramebufferTexture2D with no texture.
using Detach = void (*)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level);

/// SDL draws into targets through a framebuffer for each size of target, and keeps those. Such a framebuffer holds on
/// to the last texture drawn into, even once that is destroyed, so a target of a size that does not come again would
/// keep its pixels to the end of the run. Null where SDL does not draw with OpenGL.
Detach detacherFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return nullptr;
    void* found = SDL_GL_GetProcAddress("glFramebufferTexture2D");
    if (!found) found = SDL_GL_GetProcAddress("glFramebufferTexture2DEXT");
    return reinterpret_cast<Detach>(found);
}

struct SdlTexture : Texture {
    SdlTexture(SDL_Texture* made, Size size, SDL_Renderer* renderer, Detach detach)
        : handle(made), extent(size), renderer(renderer), detach(detach) {
        static std::uint64_t made_ = 0;
        serial = ++made_;
    }
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override {
        if (!detach) return;
        constexpr unsigned FRAMEBUFFER = 0x8D40, COLOR_ATTACHMENT0 = 0x8CE0, TEXTURE_2D = 0x0DE1;
        SDL_Texture* aimed = SDL_GetRenderTarget(renderer);
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        SDL_SetRenderTarget(renderer, handle.get());
        SDL_RenderFlush(renderer);
        detach(FRAMEBUFFER, COLOR_ATTACHMENT0, TEXTURE_2D, 0, 0);
        const bool elsewhere = aimed && aimed != handle.get();
        SDL_SetRenderTarget(renderer, elsewhere ? aimed : nullptr);
        if (elsewhere) SDL_RenderSetClipRect(renderer, &clip);
    }

    Size size() const override { return extent; }

    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    Size extent;
    bool sharp = false;  ///< sampled from the nearest pixel, not smoothly
    SDL_Renderer* renderer;
    Detach detach;         ///< for a target
    std::uint64_t serial;  ///< tells it from a texture made later at the same address
};

SDL_Texture* handleOf(Texture& texture) {
    return static_cast<SdlTexture&>(texture).handle.get();
}

/// Samples a texture from its nearest pixel or smoothly. SDL sets that on the texture at once, while the draws are only
/// queued, so those queued with the other filter are drawn first.
void sample(SDL_Renderer* renderer, Texture& texture, bool sharp) {
    auto& made = static_cast<SdlTexture&>(texture);
    if (made.sharp == sharp) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(made.handle.get(), sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    made.sharp = sharp;
}

/// Whether triangles lay a texture on the target pixel for pixel, each of its pixels' centres on one of the target's.
/// There the nearest pixel is what smooth sampling would give, and it is found with a quarter of the reads.
bool pixelForPixel(std::span<const Vertex> triangles, Size size) {
    constexpr float SLACK = 1e-3f;
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    const float dx = triangles[0].x - triangles[0].u * width, dy = triangles[0].y - triangles[0].v * height;
    if (std::abs(dx - std::round(dx)) > SLACK || std::abs(dy - std::round(dy)) > SLACK) return false;
    return std::ranges::all_of(triangles, [&](const Vertex& corner) {
        return std::abs(corner.x - corner.u * width - dx) <= SLACK &&
               std::abs(corner.y - corner.v * height - dy) <= SLACK;
    });
}

SDL_BlendMode blendMode(Blend blend) {
    constexpr auto ZERO = SDL_BLENDFACTOR_ZERO;
    constexpr auto ONE = SDL_BLENDFACTOR_ONE;
    constexpr auto ALPHA = SDL_BLENDFACTOR_SRC_ALPHA;
    constexpr auto REST = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    const auto sum = [](auto source, auto target, auto sourceAlpha, auto targetAlpha) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, targetAlpha,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
        case Blend::replace: break;
        case Blend::over: return sum(ONE, REST, ONE, REST);
        case Blend::add: return sum(ONE, ONE, ZERO, ONE);
        case Blend::multiply: return sum(SDL_BLENDFACTOR_DST_COLOR, REST, ZERO, ONE);
        case Blend::mask: return sum(ZERO, ALPHA, ZERO, ALPHA);
    }
    return SDL_BLENDMODE_NONE;
}

/// Turns the renderer to another target for a moment, and then back to where it was aimed.
class Detour {
public:
    Detour(SDL_Renderer* renderer, SDL_Texture* target) : renderer_(renderer), aimed_(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetClipRect(renderer_, &clip_);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    Detour(const Detour&) = delete;
    ~Detour() {
        SDL_SetRenderTarget(renderer_, aimed_);
        if (aimed_) SDL_RenderSetClipRect(renderer_, &clip_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* aimed_;
    SDL_Rect clip_{};
};

}  // namespace

SDL_Rect letterbox(Size shape, Size space) {
    const double scale = std::min(1.0 * space.width / shape.width, 1.0 * space.height / shape.height);
    const int width = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
    return {(space.width - width) / 2, (space.height - height) / 2, width, height};
}

SdlVideo::SdlVideo(SDL_Window& window, Size screen, bool waitForDisplay) : window_(window), screen_(screen) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Pictures are drawn in order, bottom first: the window needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    renderer_.reset(SDL_CreateRenderer(&window, -1, waitForDisplay ? flags | SDL_RENDERER_PRESENTVSYNC : flags));
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::over)) != 0) {
        throw DisplayError(std::string("OpenGL is needed, and could not be started: ") + SDL_GetError());
    }
    detach_ = detacherFor(renderer_.get());
    bufferAge_.emplace();
}

SDL_Rect SdlVideo::screenInWindow() const {
    return letterbox(screen_, windowPixels());
}

Size SdlVideo::windowPixels() const {
    Size pixels;
    SDL_GetWindowSizeInPixels(&window_, &pixels.width, &pixels.height);
    return pixels;
}

bool SdlVideo::fillsWindow(const SDL_Rect& shown) const {
    const Size window = windowPixels();
    return shown.x == 0 && shown.y == 0 && shown.w == window.width && shown.h == window.height;
}

Size SdlVideo::pixelSize() const {
    const SDL_Rect shown = screenInWindow();
    return {shown.w, shown.h};
}

std::unique_ptr<Texture> SdlVideo::create(Size size, SDL_TextureAccess access) {
    SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height);
    if (!made) return nullptr;
    const bool target = access == SDL_TEXTUREACCESS_TARGET;
    return std::make_unique<SdlTexture>(made, size, renderer_.get(), target ? detach_ : nullptr);
}

std::unique_ptr<Texture> SdlVideo::createTexture(const Pixels& pixels) {
    auto texture = create(pixels.size, SDL_TEXTUREACCESS_STATIC);
    if (!texture || SDL_UpdateTexture(handleOf(*texture), nullptr, pixels.rgba.data(), 4 * pixels.size.width) != 0) {
        return nullptr;
    }
    return texture;
}

std::unique_ptr<Texture> SdlVideo::createTarget(Size size) {
    auto target = create(size, SDL_TEXTUREACCESS_TARGET);
    if (!target) return nullptr;

    const Detour detour(renderer_.get(), handleOf(*target));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    return target;
}

void SdlVideo::aim(Texture& target, PixelRect clip) {
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    clippedAway_ = SDL_RectEmpty(&rect);
    SDL_SetRenderTarget(renderer_.get(), handleOf(target));
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlVideo::draw(Texture* texture, std::span<const Vertex> triangles, Blend blend) {
    if (clippedAway_ || triangles.empty()) return;

    // SDL drops the whole call over one texture coordinate that rounding has pushed past the edge.
    vertices_.clear();
    for (const Vertex& corner : triangles) {
        vertices_.push_back({{corner.x, corner.y},
                             {corner.red, corner.green, corner.blue, corner.alpha},
                             {std::clamp(corner.u, 0.0f, 1.0f), std::clamp(corner.v, 0.0f, 1.0f)}});
    }

    SDL_Texture* source = texture ? handleOf(*texture) : nullptr;
    if (source) {
        sample(renderer_.get(), *texture, pixelForPixel(triangles, texture->size()));
        SDL_SetTextureBlendMode(source, blendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(blend));
    }
    SDL_RenderGeometry(renderer_.get(), source, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlVideo::copy(Texture& source, PixelRect block, std::uint32_t tint) {
    if (clippedAway_) return;
    SDL_Texture* handle = handleOf(source);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, tint >> 16 & 255, tint >> 8 & 255, tint & 255);
    sample(renderer_.get(), source, true);
    const SDL_Rect rect{block.x, block.y, block.width, block.height};
    SDL_RenderCopy(renderer_.get(), handle, &rect, &rect);
    SDL_SetTextureColorMod(handle, 255, 255, 255);
}

Pixels SdlVideo::read(Texture& target) {
    const Size size = target.size();
    Pixels pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    const Detour detour(renderer_.get(), handleOf(target));
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), 4 * size.width);
    return pixels;
}

/// The most frames back whose changes are kept: a window of more buffers than that is copied into whole.
constexpr std::size_t MOST_BUFFERS = 4;

/// Blocks that cover all the given ones, and the least of the frame beyond them to a few pixels, none copied twice:
/// the patches of several frames overlap, and there may be hundreds of them.
std::vector<PixelRect> unionOf(const std::vector<PixelRect>& patches, Size size) {
    constexpr int TILE = 16;
    const int columns = (size.width + TILE - 1) / TILE, rows = (size.height + TILE - 1) / TILE;
    std::vector<bool> marked(static_cast<std::size_t>(columns) * rows);
    for (const PixelRect& patch : patches) {
        const int left = std::max(0, patch.x), top = std::max(0, patch.y);
        const int right = std::min(size.width, patch.x + patch.width);
        const int bottom = std::min(size.height, patch.y + patch.height);
        if (left >= right || top >= bottom) continue;
        for (int row = top / TILE; row <= (bottom - 1) / TILE; ++row) {
            for (int column = left / TILE; column <= (right - 1) / TILE; ++column) {
                marked[static_cast<std::size_t>(row) * columns + column] = true;
            }
        }
    }
    // Runs of marked tiles along each row, a run joined to the block above it where the two are alike.
    std::vector<PixelRect> blocks;
    std::vector<std::size_t> open, nowOpen;  // the blocks that reach down to the row
    for (int row = 0; row < rows; ++row) {
        nowOpen.clear();
        const int y = row * TILE, height = std::min(TILE, size.height - y);
        for (int column = 0; column < columns;) {
            if (!marked[static_cast<std::size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && marked[static_cast<std::size_t>(row) * columns + column]) ++column;
            const int x = start * TILE, width = std::min(column * TILE, size.width) - x;
            const auto above = std::ranges::find_if(
                open, [&](std::size_t block) { return blocks[block].x == x && blocks[block].width == width; });
            if (above != open.end()) {
                blocks[*above].height += height;
                nowOpen.push_back(*above);
            } else {
                nowOpen.push_back(blocks.size());
                blocks.push_back({x, y, width, height});
            }
        }
        std::swap(open, nowOpen);
    }
    return blocks;
}

int SdlVideo::bufferAge() const {
    return forcedAge_ >= 0 ? forcedAge_ : bufferAge_->age();
}

void SdlVideo::imitateBufferAge(int age) {
    forcedAge_ = age;
    imitatedBuffers_.clear();
}

void SdlVideo::fillImitatedBuffer() {
    SDL_Renderer* renderer = renderer_.get();
    const auto age = static_cast<std::size_t>(forcedAge_);
    if (age == 0 || age > imitatedBuffers_.size()) {
        SDL_SetRenderDrawColor(renderer, 201, 0, 201, 255);
        SDL_RenderClear(renderer);
        return;
    }
    const Pixels& held = imitatedBuffers_[imitatedBuffers_.size() - age];
    const auto texture = createTexture(held);
    SDL_SetTextureBlendMode(handleOf(*texture), SDL_BLENDMODE_NONE);
    sample(renderer, *texture, true);
    SDL_RenderCopy(renderer, handleOf(*texture), nullptr, nullptr);
}

void SdlVideo::keepImitatedBuffer() {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    Pixels pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), 4 * size.width);
    imitatedBuffers_.push_back(std::move(pixels));
    if (imitatedBuffers_.size() > MOST_BUFFERS) imitatedBuffers_.pop_front();
}

void SdlVideo::forgetShown() {
    shownChanges_.clear();
    shownFrame_ = 0;
}

void SdlVideo::present(Texture& frame) {
    copyToWindow(frame, {}, true);
    forgetShown();
    const PixelRect all{0, 0, frame.size().width, frame.size().height};
    rememberShown(frame, {&all, 1});
}

void SdlVideo::rememberShown(Texture& frame, std::span<const PixelRect> changed) {
    shownFrame_ = static_cast<SdlTexture&>(frame).serial;
    shownChanges_.emplace_back(changed.begin(), changed.end());
    if (shownChanges_.size() > MOST_BUFFERS) shownChanges_.pop_front();
}

double SdlVideo::presentChanges(Texture& frame, std::span<const PixelRect> changed) {
    const Size size = frame.size();
    const SDL_Rect shown = screenInWindow();
    const int age = bufferAge();

    // The back buffer holds the frame of `age` swaps ago, so it lacks what changed in that many frames, this one's
    // changes among them. Where it held another texture, or the frame elsewhere, or its age is not known, the window is
    // filled anew.
    const bool sameFrame = static_cast<SdlTexture&>(frame).serial == shownFrame_ &&
                           SDL_RectEquals(&shown, &shownPlace_) && size == Size{shown.w, shown.h};
    if (!sameFrame || age < 1) {
        present(frame);
        return 1;
    }
    const PixelRect all{0, 0, size.width, size.height};
    if (static_cast<std::size_t>(age) > shownChanges_.size()) {
        // Older than the frames that were told: copied whole, and told as a change of the whole.
        copyToWindow(frame, {}, true);
        rememberShown(frame, {&all, 1});
        return 1;
    }
    std::vector<PixelRect> lacking(changed.begin(), changed.end());
    for (std::size_t back = 1; back < static_cast<std::size_t>(age); ++back) {
        const auto& earlier = shownChanges_[shownChanges_.size() - back];
        lacking.insert(lacking.end(), earlier.begin(), earlier.end());
    }
    const double copied = copyToWindow(frame, unionOf(lacking, size), false);
    rememberShown(frame, changed);
    return copied / (1.0 * size.width * size.height);
}

double SdlVideo::copyToWindow(Texture& frame, std::span<const PixelRect> blocks, bool whole) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect shown = screenInWindow();
    shownPlace_ = shown;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (forcedAge_ >= 0) fillImitatedBuffer();
    SDL_SetTextureBlendMode(handleOf(frame), SDL_BLENDMODE_NONE);
    sample(renderer, frame, frame.size() == Size{shown.w, shown.h});
    double copied = 0;
    if (whole) {
        if (!fillsWindow(shown)) {
            // Only letterbox bars need blacking: the frame covers all the rest.
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        SDL_RenderCopy(renderer, handleOf(frame), nullptr, &shown);
        copied = 1.0 * frame.size().width * frame.size().height;
    }
    for (const PixelRect& block : blocks) {
        // Pixel for pixel: the frame is of the size that it takes up in the window.
        const SDL_Rect from{block.x, block.y, block.width, block.height};
        const SDL_Rect to{shown.x + block.x, shown.y + block.y, block.width, block.height};
        SDL_RenderCopy(renderer, handleOf(frame), &from, &to);
        copied += 1.0 * block.width * block.height;
    }
    if (forcedAge_ >= 0) keepImitatedBuffer();
    SDL_RenderPresent(renderer);
    return copied;
}

Texture* SdlVideo::windowTarget() {
    const SDL_Rect shown = screenInWindow();
    if (!fillsWindow(shown)) return nullptr;
    const Size pixels{shown.w, shown.h};
    if (!windowStandIn_ || windowStandIn_->size() != pixels) {
        windowStandIn_ = std::make_unique<SdlTexture>(nullptr, pixels, renderer_.get(), nullptr);
    }
    // Drawn into with the window's own viewport, the whole of it.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    return windowStandIn_.get();
}

void SdlVideo::show() {
    if (forcedAge_ >= 0) keepImitatedBuffer();
    SDL_RenderPresent(renderer_.get());
    // What was drawn straight into the window is no frame that can be mended there.
    forgetShown();
}

}  // namespace platform::sdl
