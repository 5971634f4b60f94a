/*
 * Implements the platform's interfaces in memory. Answers to the game come from public fields that
 * a test sets beforehand, and what the game does is written to fields that a test reads
 * afterwards. FakeSystem holds the phone-only parts as optionals and hands out null for those it
 * lacks, which makes it a desktop until becomePhone fills them. FakeAudio keeps one growing list
 * of playbacks, and a channel is a place in that list.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/System.h"
#include "playtest/Paths.h"

namespace playtest {

struct FakeImmersiveMode : platform::ImmersiveMode {
    platform::Size screen;
    // What enter will answer; set it to false to play a machine that refuses.
    bool accepts = true;
    bool underSystemBars = false;
    bool entered = false;
    bool sticky = false;

    void showUnderSystemBars() override { underSystemBars = true; }
    // The wish to stay hidden is recorded even when refused. A refusal also clears entered,
    // whatever an earlier call left there.
    bool enter(bool staysHidden) override {
        sticky = staysHidden;
        return entered = accepts;
    }
    platform::Size size() const override { return screen; }
};

struct FakeWebView : platform::WebView {
    struct Viewport {
        double x, y, width, height;

        bool operator==(const Viewport&) const = default;
    };

    std::optional<Viewport> viewport;  ///< none while hidden
    std::vector<std::string> loaded;

    void show(double x, double y, double width, double height) override { viewport = {x, y, width, height}; }
    void hide() override { viewport.reset(); }
    void load(const std::string& address) override { loaded.push_back(address); }
};

struct FakeOrientation : platform::DeviceOrientation {
    Side side = Side::rotatedRight;

    Side get() const override { return side; }
    void set(Side turned) override { side = turned; }
};

/// A machine made to order. It is a desktop with a throw-away storage folder until it is told otherwise.
class FakeSystem : public platform::System {
    // Declared first because folder's initialiser reads its path. It is created even if folder is
    // later pointed elsewhere, and only this folder is deleted at the end.
    TemporaryFolder temporary_;

public:
    std::string os = "Linux";
    std::string languageCode = "en";
    platform::Size screen{1333, 750};
    std::filesystem::path folder = temporary_.path();
    std::map<std::string, platform::Pixels> pictures;  ///< what loadPicture finds, by address

    std::optional<FakeImmersiveMode> immersive;
    std::optional<FakeWebView> web;
    std::optional<FakeOrientation> device;

    bool fullScreen = false;
    std::vector<std::string> openedAddresses;

    /// Gives the machine all that a phone has. Its immersive screen is `screen`.
    void becomePhone() {
        // Copies the screen size as it is now, so set screen first; a later change does not reach
        // the immersive size. Calling this again starts all three parts afresh.
        immersive.emplace().screen = screen;
        web.emplace();
        device.emplace();
    }

    std::string osName() const override { return os; }
    std::string language() const override { return languageCode; }
    platform::Size screenSize() const override { return screen; }
    void enterFullScreen() override { fullScreen = true; }
    std::filesystem::path storageFolder() const override { return folder; }
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }

    std::optional<platform::Pixels> loadPicture(const std::string& address) override {
        // An address without an entry counts as a picture that failed to load.
        if (!pictures.contains(address)) return std::nullopt;
        return pictures.at(address);
    }

    // The pointer leads into the optional, so it is good only until that optional is reset or
    // filled again.
    platform::ImmersiveMode* immersiveMode() override { return immersive ? &*immersive : nullptr; }
    platform::WebView* webView() override { return web ? &*web : nullptr; }
    platform::DeviceOrientation* orientation() override { return device ? &*device : nullptr; }
};

/// Makes no sound, and keeps a record of every playback.
class FakeAudio : public platform::Audio {
public:
    struct Playback {
        std::string name;
        int offsetMs;
        int repeats;
        double volume;  ///< as last set
        bool stopped = false;
    };

    std::map<std::string, bool> streamed;  ///< of each sound that was loaded
    // Entries must not be removed or reordered, since channels are positions here. A pointer to
    // one may go stale at the next play, when the vector can move its contents.
    std::vector<Playback> playbacks;       ///< oldest first

    /// The latest playback of a sound, or null.
    const Playback* last(const std::string& name) const {
        for (auto playback = playbacks.rbegin(); playback != playbacks.rend(); ++playback) {
            if (playback->name == name) return &*playback;
        }
        return nullptr;
    }

    bool load(const std::string& name, std::string ogg, bool asStream) override {
        // Ogg data begins with these four bytes; anything else, an empty string included, is
        // refused and stays unplayable.
        if (!ogg.starts_with("OggS")) return false;
        streamed[name] = asStream;
        return true;
    }

    Channel play(const std::string& name, int offsetMs, int repeats, double volume) override {
        if (!streamed.contains(name)) return Channel::none;
        playbacks.push_back({name, offsetMs, repeats, volume});
        // Taken after the append, so the first playback is channel 1, and 0 is left to mean none
        // in find.
        return Channel{playbacks.size()};
    }

    void setVolume(Channel channel, double volume) override {
        if (Playback* playback = find(channel)) playback->volume = volume;
    }

    void stop(Channel channel) override {
        if (Playback* playback = find(channel)) playback->stopped = true;
    }

private:
    Playback* find(Channel channel) {
        const auto number = static_cast<std::size_t>(channel);
        // Channel 3 is playbacks[2]. Zero and numbers past the end give null, which setVolume and
        // stop quietly ignore.
        return number == 0 || number > playbacks.size() ? nullptr : &playbacks[number - 1];
    }
};

}  // namespace playtest
