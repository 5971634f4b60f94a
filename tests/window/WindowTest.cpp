// Plays the real executable on the X display in $DISPLAY, which must be 1333x750.

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "stage/Stage.h"
#include "support/Environment.h"
#include "support/Files.h"
#include "support/Walkthrough.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace test {
namespace {

using namespace std::chrono_literals;

/// The way from the main menu through level 1, as a script for xdotool. It takes its time, since a busy machine's game
/// runs slow.
std::string scriptOfLevel1() {
    std::ostringstream script;
    Player play({.screen = SCREEN_16_9});
    int lastEvent = 0;
    play.onInput = [&](const platform::Input& input) {
        using Kind = platform::Input::Kind;
        const int waited = stage::milliseconds() - std::exchange(lastEvent, stage::milliseconds());
        script << "sleep " << 2 * waited / 1000.0 + (input.kind == Kind::pointerDown ? 0.3 : 0) << '\n';
        script << "mousemove " << std::lround(input.x) << ' ' << std::lround(input.y) << '\n';
        if (input.kind != Kind::pointerMove)
            script << (input.kind == Kind::pointerDown ? "mousedown 1\n" : "mouseup 1\n");
    };
    play.tap("MainMenu.playBtn");
    play.wait(1);
    play.tap("LevelSelect.playBtn");
    play.wait(1);
    Walkthrough::of(1)(play);
    return script.str();
}

/// Asks every window to close, as a window manager does for its close button.
void closeWindows() {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    for (unsigned i = 0; i < count; ++i) {
        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = windows[i],
                                   .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                   .format = 32}};
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, windows[i], False, NoEventMask, &request);
    }
    XFree(windows);
    XCloseDisplay(display);
}

bool comesTrue(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 600; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(RealWindow, PlaysLevel1AndLeavesItsSaveBehind) {
    const playtest::TemporaryFolder home;
    const std::filesystem::path script = home.path() / "script";
    const std::filesystem::path save = home.path() / "velloran-escape/velloranescapesaveamz.dat";
    writeFile(script, scriptOfLevel1());

    const ScopedVariable storage("XDG_DATA_HOME", home.path().c_str());
    const ScopedVariable display("SDL_VIDEODRIVER", "x11");
    std::string program = playtest::packageFile().parent_path() / "velloran-escape";
    char* arguments[] = {program.data(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments, environ), 0);

    // The game creates its save file as it starts, and has faded in two seconds later.
    EXPECT_TRUE(comesTrue([&] { return exists(save); }));
    std::this_thread::sleep_for(5s);
    EXPECT_EQ(std::system(("xdotool - <'" + script.string() + "'").c_str()), 0);
    std::this_thread::sleep_for(1s);

    closeWindows();
    int status = -1;
    if (!comesTrue([&] { return waitpid(game, &status, WNOHANG) == game; })) kill(game, SIGKILL);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(readFile(save), testing::HasSubstr(R"("levelState":[3,-1,)"));
}

}  // namespace
}  // namespace test
