/*
 * Registers five tests for a walkthrough and plays its steps under different conditions. Two walk
 * the level through on different screens, and a third does so with interruptions. The other two
 * first count the gestures of a full walk, then replay it in new games and break off at spread
 * points, to leave or to send random input. The steps are looked up only when a test runs.
 */
#include "support/Walkthrough.h"

#include <cstdlib>
#include <string_view>

#include "support/Monkey.h"
#include "tessark/Model.h"

namespace test {
namespace {

// A static within the function is built on first use, so walkthroughs that register during static
// initialisation find it ready.
std::map<int, Walkthrough::Steps>& walkthroughs() {
    static std::map<int, Walkthrough::Steps> all;
    return all;
}

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

void walk(Player& play, int level) {
    Walkthrough::of(level)(play);
    play.expectCompleted(level, tessark::Model::coinsIn(level));
}

int countGestures(int level) {
    Player play(level);
    int gestures = 0;
    play.interlude = [&] { ++gestures; };
    Walkthrough::of(level)(play);
    return gestures;
}

/// Walks a level in a new game as far as each of `stops` evenly spread gestures, and goes on from there with `then`.
void fromStepAfterStep(int level, int stops, const std::function<void(Player&, int stop)>& then) {
    // Thrown to leave the walk from within a gesture; being a local type, it cannot be mistaken
    // for another error.
    struct FarEnough {};
    const int gestures = countGestures(level);
    stops = std::min(stops, gestures);
    for (int stop = 0; stop < stops && !testing::Test::HasFailure(); ++stop) {
        // With 50 gestures and 24 stops, the first comes after 50 / 24 = 2 and the last after 50.
        // Capping the stops at the number of gestures keeps this at least 1.
        int left = (stop + 1) * gestures / stops;
        SCOPED_TRACE("after gesture " + std::to_string(left));
        Player play(level);
        play.interlude = [&] {
            if (--left > 0) return;
            // This still runs inside the interlude, so gestures made here do not count down again.
            then(play, stop);
            throw FarEnough{};
        };
        EXPECT_THROW(Walkthrough::of(level)(play), FarEnough);
    }
}

void expectSilenceAfterLeaving(Player& play) {
    if (play.status().screen == "Game") play.key();
    if (play.status().screen == "OptionsMenu") play.tap("menuBtn");
    play.wait(0.2);
    // Discards the sounds of leaving itself, so that the check below sees only later ones.
    play.sounds();
    play.wait(15);
    EXPECT_THAT(play.sounds(), IsEmpty());
    EXPECT_THAT(play.loops(), IsEmpty());
}

/// Keeps a screenshot of every step in VELLORAN_SHOTS/level07 (and level07-4to3 for the narrow screen), if it is set.
void keepAlbum(Player& play, int level, std::string_view screen) {
    const char* folder = std::getenv("VELLORAN_SHOTS");
    if (!folder) return;
    play.album =
        std::filesystem::path(folder) / ((level < 10 ? "level0" : "level") + std::to_string(level)).append(screen);
    std::filesystem::remove_all(play.album);
    play.look("start");
}

void walksAt4To3(int level) {
    Player play(level, {.seed = 2, .screen = SCREEN_4_3});
    keepAlbum(play, level, "-4to3");
    walk(play, level);
}

void walksAt16To9(int level) {
    Player play(level, {.screen = SCREEN_16_9});
    keepAlbum(play, level, "");
    walk(play, level);
}

void walksWithInterruptions(int level) {
    Player play(level, {.seed = 3});
    play.interlude = [&] {
        // A tap can end the level or leave it, and lookAtOptions() expects the key to open the
        // options.
        if (play.status().screen != "Game") return;
        play.setActive(false);
        play.lookAtOptions(0);
        play.setActive(true);
    };
    walk(play, level);
}

void canBeAbandonedAnywhere(int level) {
    fromStepAfterStep(level, 24, [](Player& play, int) { expectSilenceAfterLeaving(play); });
}

void survivesRandomInput(int level) {
    constexpr int runs = 12;
    fromStepAfterStep(level, runs, [&](Player& play, int stop) {
        // Each stop gets its own seed: 1 to 12 by default, with 12000 / 12 = 1000 inputs each.
        const int seed = setting("VELLORAN_SEED", 1) + stop;
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey(play, level, seed).run(setting("VELLORAN_INPUTS", 12000) / runs);
        EXPECT_LE(play.status().coins, tessark::Model::coinsIn(level));
        expectSilenceAfterLeaving(play);
    });
}

class LevelTest : public testing::Test {
public:
    LevelTest(void (*body)(int), int level) : body_(body), level_(level) {}

private:
    void TestBody() override { body_(level_); }

    void (*body_)(int);
    int level_;
};

}  // namespace

Walkthrough::Walkthrough(int level, Steps steps) {
    walkthroughs()[level] = steps;
    const std::pair<const char*, void (*)(int)> tests[] = {{"WalksAt4To3", walksAt4To3},
                                                           {"WalksAt16To9", walksAt16To9},
                                                           {"WalksWithInterruptions", walksWithInterruptions},
                                                           {"CanBeAbandonedAnywhere", canBeAbandonedAnywhere},
                                                           {"SurvivesRandomInput", survivesRandomInput}};
    for (const auto& test : tests) {
        // The lambda copies the level and the test's name and body, as the array is gone when the
        // factory runs.
        testing::RegisterTest(("Level" + std::to_string(level)).c_str(), test.first, nullptr, nullptr, __FILE__,
                              __LINE__, [=]() -> testing::Test* { return new LevelTest(test.second, level); });
    }
}

// Null for a level that has no walkthrough; callers that invoke the result at once need a
// registered level.
Walkthrough::Steps Walkthrough::of(int level) {
    return walkthroughs().contains(level) ? walkthroughs().at(level) : nullptr;
}

}  // namespace test
