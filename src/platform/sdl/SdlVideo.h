#pragma once

#include <vector>

#include "platform/Video.h"
#include "platform/sdl/Sdl.h"

namespace platform::sdl {

/// The largest rectangle of a shape that fits in the middle of a space.
SDL_Rect letterbox(Size shape, Size space);

/// Draws with SDL's renderer, into a window that shows a screen of a fixed shape.
class SdlVideo : public Video {
public:
    /// The window must outlive it. Throws DisplayError.
    SdlVideo(SDL_Window& window, Size screen, bool waitForDisplay);

    Size pixelSize() const override;
    std::unique_ptr<Texture> createTexture(const Pixels& pixels) override;
    std::unique_ptr<Texture> createTarget(Size size) override;
    void aim(Texture& target, PixelRect clip) override;
    void draw(Texture* texture, std::span<const Vertex> triangles, Blend blend) override;
    void copy(Texture& source, PixelRect block) override;
    Pixels read(Texture& target) override;
    void present(Texture& frame) override;
    Texture* windowTarget() override;
    void show() override;

private:
    SDL_Rect screenInWindow() const;
    std::unique_ptr<Texture> create(Size size, SDL_TextureAccess access);

    SDL_Window& window_;
    Size screen_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    void (*detach_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
    bool clippedAway_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::unique_ptr<Texture> windowStandIn_;  ///< has no texture of its own: what is drawn into it goes to the window
};

}  // namespace platform::sdl
