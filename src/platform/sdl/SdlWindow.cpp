#include <algorithm>
#include <utility>

#include "platform/Desktop.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {
namespace {

using Kind = Input::Kind;
using WindowHandle = sdl::Owned<SDL_Window, SDL_DestroyWindow>;

WindowHandle createHidden(const std::string& title, Size size, Uint32 flags) {
    WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                         size.height, flags | SDL_WINDOW_HIDDEN));
    if (!window) throw DisplayError(std::string("No window could be opened: ") + SDL_GetError());
    return window;
}

/// With no display SDL falls back on drivers that show nothing. Those count only when they were asked for.
Size desktopSize(const sdl::Subsystem& video) {
    const std::string_view driver = video.running() ? SDL_GetCurrentVideoDriver() : "";
    const bool blind = (driver == "offscreen" || driver == "dummy" || driver == "evdev");
    SDL_DisplayMode mode;
    if (driver.empty() || (blind && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        throw DisplayError("There is no display. Start the game from a graphical desktop.");
    }
    return {mode.w, mode.h};
}

class SdlWindow : public Window {
public:
    explicit SdlWindow(const std::string& title)
        : screen_(desktopSize(subsystem_)),
          window_(createHidden(title, {screen_.width * 4 / 5, screen_.height * 4 / 5},
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
          video_(*window_, screen_, true) {
        SDL_StopTextInput();
    }

    Video& video() override { return video_; }
    Size screenSize() const override { return screen_; }
    bool minimised() const override { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

    void enterFullScreen() override {
        // With no window manager nobody acts on the request, though SDL believes so: cover the display ourselves.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) == 0) {
            SDL_SetWindowSize(window_.get(), display.w, display.h);
            SDL_SetWindowPosition(window_.get(), display.x, display.y);
        }
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void setIcon(const Pixels& icon) override {
        if (const sdl::Surface surface = sdl::toSurface(icon)) SDL_SetWindowIcon(window_.get(), surface.get());
    }

    WindowEvents poll() override {
        // Shown only now, so that a game which starts in full screen does not flash up as a window first.
        if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());

        for (SDL_Event event; SDL_PollEvent(&event);) take(event);
        return std::exchange(events_, {});
    }

private:
    void take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: events_.closed = true; break;
            case SDL_WINDOWEVENT: takeWindowEvent(event.window.event); break;
            case SDL_MOUSEMOTION: move(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) press(event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    pointAt(event.button.x, event.button.y);
                    release();
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) send(Kind::backKey);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: events_.texturesLost = true; break;
        }
    }

    void takeWindowEvent(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: events_.exposed = true; break;
            case SDL_WINDOWEVENT_LEAVE: send(Kind::pointerLeft); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: send(Kind::activated); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                release();  // the real release may go to another window
                send(Kind::deactivated);
                break;
        }
    }

    void press(int x, int y) {
        if (!pointAt(x, y)) return;
        pressed_ = true;
        send(Kind::pointerDown);
    }

    void release() {
        if (std::exchange(pressed_, false)) send(Kind::pointerUp);
    }

    void move(int x, int y) {
        pointAt(x, y);
        if (!events_.inputs.empty() && events_.inputs.back().kind == Kind::pointerMove) events_.inputs.pop_back();
        send(Kind::pointerMove);
    }

    /// Puts the pointer on the place of the screen that is nearest to a place in the window. False if that lies
    /// outside.
    bool pointAt(int x, int y) {
        Size window;
        SDL_GetWindowSize(window_.get(), &window.width, &window.height);
        const SDL_Rect shown = sdl::letterbox(screen_, window);
        pointerX_ = 1.0 * std::clamp(x - shown.x, 0, shown.w - 1) * screen_.width / shown.w;
        pointerY_ = 1.0 * std::clamp(y - shown.y, 0, shown.h - 1) * screen_.height / shown.h;
        const SDL_Point place{x, y};
        return SDL_PointInRect(&place, &shown);
    }

    void send(Kind kind) { events_.inputs.push_back({kind, pointerX_, pointerY_}); }

    sdl::Subsystem subsystem_{SDL_INIT_VIDEO};
    Size screen_;
    WindowHandle window_;
    sdl::SdlVideo video_;
    WindowEvents events_;
    double pointerX_ = 0;
    double pointerY_ = 0;
    bool pressed_ = false;
    bool shown_ = false;
};

/// A window that nobody sees. It is a base of OffscreenVideo so as to be built first and to go last.
struct OffscreenWindow {
    explicit OffscreenWindow(Size size) : window(createHidden("", size, 0)) {}

    sdl::Subsystem subsystem{SDL_INIT_VIDEO};
    WindowHandle window;
};

struct OffscreenVideo : OffscreenWindow, sdl::SdlVideo {
    explicit OffscreenVideo(Size size) : OffscreenWindow(size), SdlVideo(*window, size, false) {}
};

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger acts as the mouse, and the others do nothing
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // a drag goes on outside the window
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return std::make_unique<SdlWindow>(title);
}

void imitateBufferAge(Video& offscreen, int age) {
    dynamic_cast<OffscreenVideo&>(offscreen).imitateBufferAge(age);
}

std::unique_ptr<Video> makeOffscreenVideo(Size size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody polls for the quit event that Ctrl-C would become
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const sdl::Subsystem video(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!video.running()) throw DisplayError(std::string("Drawing without a display failed: ") + SDL_GetError());
    return std::make_unique<OffscreenVideo>(size);
}

}  // namespace platform
