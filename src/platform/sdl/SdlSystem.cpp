/*
 * Answers questions about the platform: screen size and full screen are passed on to the given
 * Window, while folders, language and pictures come from SDL, the environment and the disk. A
 * picture's address becomes a path, is looked up from the program's folder, then loaded whole and
 * decoded. A missing folder, language or picture comes back as an empty path, an empty string or
 * nullopt.
 */
#include <charconv>
#include <cstdlib>

#include "platform/Desktop.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

template <class T>
using Allocated = sdl::Owned<T, SDL_free>;

// Takes ownership of a string that SDL allocated: the path copies it before SDL_free runs. Null
// gives an empty path.
std::filesystem::path takePath(char* allocated) {
    const Allocated<char> path(allocated);
    return path ? path.get() : "";
}

/// Undoes an address's %XX escapes.
std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view digits = text.substr(i + 1, 2);
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        // Both digits must be read, so "%20" becomes a space, while "%4z" or a "%2" at the end
        // stays as it is.
        if (text[i] == '%' && digits.size() == 2 && std::from_chars(digits.data(), end, byte, 16).ptr == end) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string pathOf(std::string_view address) {
    for (const std::string_view scheme : {"file://localhost", "file://", "file:"}) {
        if (address.starts_with(scheme)) return unescape(address.substr(scheme.size()));
    }
    // Without a scheme it is taken as a plain path, in which a % stands for itself.
    return std::string(address);
}

class SdlSystem : public System {
public:
    SdlSystem(Window& window, std::string application) : window_(window), application_(std::move(application)) {}

    std::string osName() const override { return SDL_GetPlatform(); }
    Size screenSize() const override { return window_.screenSize(); }
    void enterFullScreen() override { window_.enterFullScreen(); }
    void openAddress(const std::string& address) override { SDL_OpenURL(address.c_str()); }

    std::filesystem::path storageFolder() const override { return takePath(SDL_GetPrefPath("", application_.c_str())); }

    std::string language() const override {
        // SDL does not look at the two variables that outrank LANG.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
            const char* value = std::getenv(variable);
            const std::string locale = value ? value : "";
            // "de_DE.UTF-8" gives "de". "C.UTF-8" gives "C", which names no language, so the
            // search goes on.
            std::string code = locale.substr(0, locale.find_first_of("_.@"));
            if (!code.empty() && code != "C" && code != "POSIX") return code;
        }
        const Allocated<SDL_Locale> preferred(SDL_GetPreferredLocales());
        return preferred && preferred->language ? preferred->language : "";
    }

    std::optional<Pixels> loadPicture(const std::string& address) override {
        // An absolute path replaces the program's folder here; a relative one is looked up inside
        // it.
        const std::filesystem::path file = programFolder() / pathOf(address);
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;

        std::size_t size = 0;
        const Allocated<char> bytes(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)));
        return bytes ? decodePicture({bytes.get(), size}) : std::nullopt;
    }

private:
    // Not owned: the window must outlive this object.
    Window& window_;
    std::string application_;
};

}  // namespace

std::unique_ptr<System> makeSystem(Window& window, const std::string& application) {
    return std::make_unique<SdlSystem>(window, application);
}

std::filesystem::path programFolder() {
    return takePath(SDL_GetBasePath());
}

}  // namespace platform
