#include "Scene.h"
#include "stage/Renderer.h"
#include "support/Walkthrough.h"

namespace test {
namespace {

/// Draws and shows the frames of a walk, as the game does, and now and then holds what the window shows against the
/// same frame painted whole by a renderer of its own.
class Watcher : public stage::Owner {
public:
    explicit Watcher(Player& play) : play_(play), whole_(play.stage(), play.video()) { onTick(&Watcher::tick); }

    int compared = 0;
    int overlaid = 0;  ///< frames drawn over the kept frame in the window
    int straight = 0;  ///< frames drawn whole into the window

private:
    void tick() {
        // Every other tick, which is all the same to the renderer and halves the time that the walk takes.
        constexpr int EVERY = 7;
        if (++ticks_ % 2 != 0) return;
        stage::Renderer& renderer = play_.renderer();
        if (!renderer.render()) return;
        renderer.present();
        overlaid += renderer.cost().overlaid;
        straight += renderer.cost().straight;
        if (++drawn_ % EVERY != 0) return;

        platform::Video& video = play_.video();
        const platform::Pixels window = video.read(*video.windowTarget());
        whole_.invalidate();
        // A tint that multiplies a copy, or a still top laid over the rest in one piece, rounds otherwise than the
        // draws one by one.
        EXPECT_LE(farthestApart(window, whole_.screenshot()), 3) << "in " << play_.view() << ", frame " << drawn_;
        ++compared;
    }

    Player& play_;
    stage::Renderer whole_;
    int ticks_ = 0;
    int drawn_ = 0;
};

TEST(Window, ShowsWhatAFramePaintedWholeShowsAllThroughAWalk) {
    // The tutorial's dimmer in level 1, the colour tints of level 3, and level 11's wheel under a window onto the sea.
    // Turned, the wheel once showed pixels of what lay under it.
    for (const int level : {1, 3, 11}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Player play(level, {.screen = SCREEN_16_9});
        Watcher watcher(play);
        Walkthrough::of(level)(play);
        EXPECT_GT(watcher.compared, 10);
        EXPECT_GT(watcher.overlaid, 50);
        EXPECT_GT(watcher.straight, 0);
    }
}

}  // namespace
}  // namespace test
