#pragma once

#include <random>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/Typesetter.h"
#include "stage/Clip.h"
#include "stage/DrawList.h"
#include "stage/Package.h"
#include "stage/Registry.h"

namespace stage {

/// What the machine gives the game, but for drawing: logic needs no GPU.
struct Host {
    platform::System& system;
    platform::Audio& audio;
    platform::Typesetter& typesetter;
};

/// The back key. Unless a handler keeps it, it leaves the app.
struct BackKeyEvent {
    bool kept = false;
};

/// The world that the game runs in: the display tree, the pointer, the clock and chance. The same seed and the same
/// input give the same game. There is one at a time.
///
/// It is 1000 by 750 units, scaled to show whole, centred across the screen and aligned with its top. A wider screen
/// shows what lies to either side. It always has the keyboard's focus.
class Stage {
public:
    static constexpr double WIDTH = 1000;
    static constexpr double HEIGHT = 750;

    /// Throws PackageError when the package has no font.
    Stage(Package& content, Host machine, std::uint32_t seed);
    Stage(const Stage&) = delete;
    ~Stage();

    static Stage& current();

    Package& package;
    const Host host;
    Registry classes;
    Scheduler scheduler;

    Signal<> ticked;
    Signal<> activated;
    Signal<> deactivated;
    Signal<BackKeyEvent&> backKey;

    /// Sent as the stage ends, while its tree still stands.
    Signal<> closing;

    /// The top of the display tree. Every pointer event ends up here.
    Node& root() { return *root_; }

    void handle(const platform::Input& input);

    /// A sixtieth of a second: the calls and tweens that are due, then the clips' frames, then the tick handlers.
    void tick();

    /// True once a back key has gone unkept.
    bool wantsToQuit() const { return quit_; }

    /// The pointer, in whole stage units.
    Point pointer() const { return pointer_; }

    /// The part of the stage and its surroundings that the screen shows.
    Rect visibleArea() const;
    Matrix stageToScreen() const;

    /// What is on the display now, in stage units.
    DrawList drawList() const;

    /// The layout of an asset. One that is missing is reported, and an empty one stands in for it.
    const Layout& layout(std::string_view asset);

    /// Traces content that the code asked for and did not get. The game goes on; a test fails.
    void reportMissing(const std::string& what);
    const std::vector<std::string>& missing() const { return missing_; }

    /// Hears the trace lines. With no listener they are dropped.
    std::function<void(const std::string&)> onTrace;

private:
    friend class Node;
    friend class Clip;
    friend double random();

    struct Drag {
        Watched dragged;
        Point offset;
        Rect within;
    };

    void handlePointer(const platform::Input& input);
    void deliver(Pointer type, Node& target);
    void followDrag();

    std::mt19937 generator_;
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    Signal<> framesDue_;
    Point pointer_;
    Watched pressed_;
    Drag drag_;
    bool quit_ = false;
    std::vector<std::string> missing_;
};

/// Uniform in [0, 1), from the stage's one generator.
double random();

/// The millisecond clock, which counts ticks.
int milliseconds();

/// A line of diagnostics.
void trace(const std::string& line);

}  // namespace stage
