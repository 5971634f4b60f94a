#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/Typesetter.h"
#include "platform/Video.h"

namespace platform {

/// There is no display, or nothing to draw with. The message is fit for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What has happened to a window since it was last asked.
struct WindowEvents {
    std::vector<Input> inputs;  ///< in order, and never two pointer moves in a row
    bool closed = false;
    bool exposed = false;       ///< the frame has to be shown again, perhaps at another size
    bool texturesLost = false;  ///< the GPU has dropped its textures, or what was drawn into them
};

/// The game's window. It shows a screen of a fixed shape as large as it can, between black bars.
class Window {
public:
    virtual ~Window() = default;

    virtual Video& video() = 0;

    /// The desktop's size when the window was opened. The pointer is reported in these pixels.
    virtual Size screenSize() const = 0;

    virtual WindowEvents poll() = 0;
    virtual bool minimised() const = 0;

    virtual void enterFullScreen() = 0;
    virtual void setIcon(const Pixels& icon) = 0;
};

/// Throws DisplayError.
std::unique_ptr<Window> openWindow(const std::string& title);

/// Draws with no display, for screenshots and the benchmark. Throws DisplayError.
std::unique_ptr<Video> makeOffscreenVideo(Size size);

/// Has an offscreen video act as a window whose back buffer holds the frame shown `age` swaps ago, or nothing that can
/// be told where it is 0; below 0, as the driver says. For tests of what is copied into the window.
void imitateBufferAge(Video& offscreen, int age);

/// Silent when there is no sound device. There is one at a time.
std::unique_ptr<Audio> makeAudio();

std::unique_ptr<Typesetter> makeTypesetter();

/// The machine that shows `window`. The storage folder is named after `application`.
std::unique_ptr<System> makeSystem(Window& window, const std::string& application);

/// The folder that the running program lies in.
std::filesystem::path programFolder();

}  // namespace platform
