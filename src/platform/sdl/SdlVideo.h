#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/Video.h"
#include "platform/sdl/BufferAge.h"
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
    void copy(Texture& source, PixelRect block, std::uint32_t tint) override;
    Pixels read(Texture& target) override;
    void present(Texture& frame) override;
    double presentChanges(Texture& frame, std::span<const PixelRect> changed) override;
    bool mendsWindow() const override { return bufferAge() >= 1; }
    Texture* windowTarget() override;
    void show() override;

    /// What the window's back buffer holds, as it tells now.
    int bufferAge() const;

    /// Acts as a window whose back buffer holds the frame shown `age` swaps ago, whatever the driver says: before each
    /// frame is shown the buffer is filled with what the window held then, or with nonsense before so many frames have
    /// been shown, or always where the age is 0. Below 0, the driver is believed again.
    void imitateBufferAge(int age);

private:
    SDL_Rect screenInWindow() const;
    Size windowPixels() const;
    /// Whether the screen, shown there, covers the whole window, with no letterbox bars.
    bool fillsWindow(const SDL_Rect& shown) const;
    /// Copies the frame into the window, whole or only the blocks, and swaps. Gives the pixels copied.
    double copyToWindow(Texture& frame, std::span<const PixelRect> blocks, bool whole);
    void forgetShown();

    /// Tells that the window now shows `frame`, changed in `changed` since the frame shown before it.
    void rememberShown(Texture& frame, std::span<const PixelRect> changed);
    void fillImitatedBuffer();
    void keepImitatedBuffer();
    std::unique_ptr<Texture> create(Size size, SDL_TextureAccess access);

    SDL_Window& window_;
    Size screen_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    void (*detach_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
    bool clippedAway_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::unique_ptr<Texture> windowStandIn_;  ///< has no texture of its own: what is drawn into it goes to the window

    std::optional<BufferAge> bufferAge_;
    int forcedAge_ = -1;
    std::deque<Pixels> imitatedBuffers_;  ///< what the window held as each frame was shown, the last at the back
    /// What changed in each frame that was shown, the last at the back, since the window was last filled whole: there
    /// a frame's changes are the whole of it.
    std::deque<std::vector<PixelRect>> shownChanges_;
    std::uint64_t shownFrame_ = 0;  ///< the serial number of the texture that the window shows, 0 for none
    SDL_Rect shownPlace_{};         ///< where in the window the frame was last copied
};

}  // namespace platform::sdl
