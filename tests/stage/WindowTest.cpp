#include "stage/Renderer.h"
#include "support/Walkthrough.h"

namespace test {
namespace {

/// Red, green and blue alone: the window may keep no alpha.
std::vector<std::uint8_t> colours(const platform::Pixels& pixels) {
    std::vector<std::uint8_t> kept;
    kept.reserve(pixels.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        if (i % 4 != 3) kept.push_back(pixels.rgba[i]);
    }
    return kept;
}

/// Draws and shows each frame of a walk, as the game does, and now and then holds what the window shows against the
/// same frame painted whole by a renderer of its own.
class Watcher : public stage::Owner {
public:
    explicit Watcher(Player& play) : play_(play), whole_(play.stage(), play.video()) { onTick(&Watcher::tick); }

    int compared = 0;
    int overlaid = 0;  ///< frames drawn over the kept frame in the window
    int straight = 0;  ///< frames drawn whole into the window

private:
    void tick() {
        constexpr int EVERY = 13;
        stage::Renderer& renderer = play_.renderer();
        if (!renderer.render()) return;
        renderer.present();
        overlaid += renderer.cost().overlaid;
        straight += renderer.cost().straight;
        if (++drawn_ % EVERY != 0) return;

        platform::Video& video = play_.video();
        const std::vector<std::uint8_t> window = colours(video.read(*video.windowTarget()));
        whole_.invalidate();
        const std::vector<std::uint8_t> painted = colours(whole_.screenshot());
        ASSERT_EQ(window.size(), painted.size());
        // A tint that multiplies a copy rounds otherwise than one that is painted.
        int worst = 0;
        for (std::size_t i = 0; i < window.size(); ++i) worst = std::max(worst, std::abs(window[i] - painted[i]));
        EXPECT_LE(worst, 3) << "in " << play_.view() << ", frame " << drawn_;

        ++compared;
    }

    Player& play_;
    stage::Renderer whole_;
    int drawn_ = 0;
};

TEST(Window, ShowsWhatAFramePaintedWholeShowsAllThroughAWalk) {
    // The colour tints of level 3, and level 11's wheel under a window onto the sea. Turned, the wheel once showed
    // pixels of what lay under it.
    for (const int level : {3, 11}) {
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
