/*
 * Plays the start of the game through the loader and checks when the main menu is built, how it
 * fades in, what becomes of an early press, and how the screen is taken over.
 */
#include "support/Player.h"
#include "tessark/Main.h"

namespace test {
namespace {

TEST(Loader, BuildsTheGameUnseenAndFadesItIn) {
    Player play({.start = Options::Start::loader});
    play.ticks(11);
    EXPECT_TRUE(play.shown("bg"));
    EXPECT_FALSE(play.find("Main"));

    play.ticks(1);
    EXPECT_EQ(play.status().screen, "MainMenu");
    play.ticks(59);
    EXPECT_NEAR(play.get("Main").alpha(), 0.01, 1.0 / 256);

    // One tick starts the fade and thirty bring it halfway. An alpha of 0.75 there fits a fade
    // that slows down: 1 - 0.5 * 0.5.
    play.ticks(1 + 30);
    EXPECT_NEAR(play.get("Main").alpha(), 0.75, 0.02);
    EXPECT_TRUE(play.shown("bg"));

    play.ticks(30);
    EXPECT_EQ(play.get("Main").alpha(), 1);
    EXPECT_FALSE(play.find("bg"));
}

TEST(Loader, TakesBackABlindPressOnPlay) {
    Player play({.start = Options::Start::loader});
    play.wait(0.3);
    // The menu already takes presses before it has faded in; a second later the main menu has to
    // be back.
    play.tap("playBtn");
    EXPECT_EQ(play.status().screen, "LevelSelect");
    play.wait(1);
    EXPECT_EQ(play.status().screen, "MainMenu");
    play.tap("playBtn");
    EXPECT_EQ(play.status().screen, "LevelSelect");
}

TEST(Loader, TakesTheWholeScreen) {
    EXPECT_TRUE(Player({.start = Options::Start::loader}).system.fullScreen);

    for (const bool accepts : {true, false}) {
        Player play({.start = Options::Start::loader, .machine = [&](playtest::FakeSystem& phone) {
                         phone.becomePhone();
                         phone.immersive->accepts = accepts;
                     }});
        EXPECT_TRUE(play.system.immersive->underSystemBars);
        // Full screen is the fallback for a phone that refuses immersive mode.
        EXPECT_EQ(play.system.fullScreen, !accepts);

        // Once immersive mode is lost, a tap has to bring it back where the phone accepts it.
        play.system.immersive->entered = false;
        play.tap(Point{5, 5});
        EXPECT_EQ(play.system.immersive->entered, accepts);
    }
}

}  // namespace
}  // namespace test
