#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Pixels.h"

namespace platform {

/// Android's way of hiding the system bars.
class ImmersiveMode {
public:
    virtual ~ImmersiveMode() = default;
    virtual void showUnderSystemBars() = 0;
    virtual bool enter(bool sticky) = 0;
    virtual Size size() const = 0;
};

/// A web page shown over the stage. The viewport is in stage units.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void show(double x, double y, double width, double height) = 0;
    virtual void hide() = 0;
    virtual void load(const std::string& address) = 0;
};

/// Which way up a phone is held.
class DeviceOrientation {
public:
    enum class Side { upright, upsideDown, rotatedLeft, rotatedRight };

    virtual ~DeviceOrientation() = default;
    virtual Side get() const = 0;
    virtual void set(Side side) = 0;
};

/// Facts about the machine, and the few things that the game asks of it.
class System {
public:
    virtual ~System() = default;

    virtual std::string osName() const = 0;

    /// The language without its region: "de" for de_DE.UTF-8.
    virtual std::string language() const = 0;

    /// In pixels, and fixed for the run: a window that is resized later shows this screen scaled.
    virtual Size screenSize() const = 0;
    virtual void enterFullScreen() = 0;

    /// The game's private folder.
    virtual std::filesystem::path storageFolder() const = 0;

    /// Hands an address to the system's browser.
    virtual void openAddress(const std::string& address) = 0;

    /// Loads the picture at a local address: a `file:` address or a path, relative ones from the game's own folder.
    virtual std::optional<Pixels> loadPicture(const std::string& address) = 0;

    /// Null on a machine that has no such thing.
    virtual ImmersiveMode* immersiveMode() { return nullptr; }
    virtual WebView* webView() { return nullptr; }
    virtual DeviceOrientation* orientation() { return nullptr; }
};

}  // namespace platform
