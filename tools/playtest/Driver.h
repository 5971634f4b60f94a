#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Input.h"
#include "platform/Video.h"
#include "playtest/Fakes.h"
#include "stage/Clip.h"

namespace stage {
class Renderer;
class Stage;
}  // namespace stage

namespace playtest {

/// The player could not do that: the part is hidden or covered, the item is not held.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::uint32_t seed = 1;
    platform::Size screen{1333, 750};
    std::string language = "en";
    std::filesystem::path saveFolder;  ///< empty for one that is thrown away

    /// What is on the stage at the start.
    enum class Start { mainMenu, loader, nothing } start = Start::mainMenu;

    std::filesystem::path package;             ///< empty for the game's own
    std::function<void(FakeSystem&)> machine;  ///< makes further changes to the machine before the game starts
};

struct Status {
    std::string screen;  ///< the class of the topmost one
    int level = 0;
    std::string roomState;
    int closeup = -1;
    std::vector<std::string> items;
    std::string selected = "na";
    int coins = 0;
};

/// Plays the real game from the real package, as a player does: by pointer and key events alone. Time passes only
/// inside its calls, a tick for each event.
///
/// A path is instance names joined by dots, matched against the end of a part's path on the stage. Of several matches
/// it means the topmost that is shown, or the topmost if none is. Points are screen pixels; distances are stage units.
class Driver {
public:
    explicit Driver(const Options& options = {});
    virtual ~Driver();

    FakeSystem system;
    FakeAudio audio;

    /// Hears each event before the game does.
    std::function<void(const platform::Input&)> onInput;

    /// Starts a level, locked or not.
    void level(int number);

    void down(stage::Point pixel);
    void move(stage::Point pixel);
    void up(stage::Point pixel);
    void tap(stage::Point pixel);

    /// Presses and releases where the hit test really gives that part.
    void tap(const std::string& path);

    /// Grabs a part, moves in small steps and lets go: straight, or clockwise round the origin of the part or of
    /// another.
    void drag(const std::string& path, double dx, double dy);
    void turn(const std::string& path, double degrees, const std::string& pivot = "");

    /// The pieces of a drag, for those that need to look or wait on the way.
    void grab(const std::string& path);
    void grabRim(const std::string& path, const std::string& pivot = "");
    void slide(double dx, double dy);
    void circle(const std::string& pivot, double degrees);
    void release();

    /// Taps the slot that holds an item, once it has landed there.
    void item(const std::string& type);

    /// The on-screen back button, and the hardware back key.
    void back();
    void key();

    /// The other things that a window reports.
    void leave();
    void setActive(bool active);

    void wait(double seconds);
    void ticks(int count);
    void waitUntil(const std::function<bool()>& done, double mostSeconds = 30);

    void shot(const std::filesystem::path& file);

    /// Throws when there is no such part on the stage.
    stage::Node& get(const std::string& path);
    stage::Node* find(const std::string& path);
    int frame(const std::string& path);
    std::string text(const std::string& path);

    /// Whether the part is on the stage, not hidden and not faded out.
    bool shown(const std::string& path);

    /// The pixels at which a press reaches a node, from a grid over it.
    std::vector<stage::Point> spotsOn(stage::Node& node, int grid = 24);
    bool reachable(const std::string& path);

    Status status();
    bool holds(const std::string& type);

    /// The names played since the last call.
    std::vector<std::string> sounds();

    /// The endless loops that have not been stopped, the music aside.
    std::vector<std::string> loops() const;

    /// The pixel that shows a room position, and the one that the pointer is on.
    stage::Point pixelOf(stage::Point roomPosition);
    stage::Point pointer() const { return pointer_; }

    stage::Stage& stage();
    stage::Renderer& renderer();
    platform::Video& video();

protected:
    /// Called after each gesture that ends with the pointer up.
    virtual void gestureDone() {}

private:
    struct Game;

    void send(platform::Input::Kind kind);
    std::vector<stage::Point> spotsOrThrow(stage::Node& node, const std::string& what);
    stage::Point middleOf(stage::Node& node, const std::string& what);
    stage::Point originOf(const std::string& path);

    std::unique_ptr<Game> game_;
    stage::Point pointer_;
    std::size_t soundsHeard_ = 0;
};

/// Visits a node and all inside it, bottom first.
void forEachNode(stage::Node& node, const std::function<void(stage::Node&)>& visit);

}  // namespace playtest
