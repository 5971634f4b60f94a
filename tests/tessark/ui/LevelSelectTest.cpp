/*
 * Drives the level selection through a Player and checks what its screen shows and where it comes
 * to rest. Two helpers carry the checks: one boils the labels, coins and buttons down to a line of
 * text, the other compares the positions of map, pointer and picture strip with a level's place.
 * Scrolling takes time, so a test that checks where things rest after a move first lets the game
 * run on. Progress is given as coins per finished level, and the level after those is the furthest
 * that can be played.
 */
#include "stage/Stage.h"
#include "support/Player.h"
#include "support/SavedGame.h"
#include "tessark/Main.h"

namespace test {
namespace {

using tessark::Main;

/// What the console says, as in "The Yard oo 17/42 < play >": a coin is an "o", and only usable buttons are listed.
std::string console(Player& play) {
    std::string coins;
    for (const char* coin : {"coin1", "coin2", "coin3"}) coins += play.shown(coin) ? "o" : "";
    // Without coins the name is followed by a single space, as in "The Yard 0/42 play >".
    std::string said = play.text("levelNameTb") + (coins.empty() ? "" : " " + coins) + " " + play.text("coinCount.tb");
    if (play.frame("previousLevelBtn") == 1) said += " <";
    if (play.frame("LevelSelect.playBtn") == 1) said += " play";
    if (play.frame("nextLevelBtn") == 1) said += " >";
    return said;
}

/// Checks that the map, the pointer and the strip have all come to rest on a level.
void expectRestingOn(Player& play, const std::string& number, Point mapPosition) {
    // Map positions shrink by 0.625 into the background's own units. Whichever level is chosen,
    // its spot must end at the same point of the stage, within a tolerance for rounding.
    const Point spot = play.get("background").localToStage(mapPosition * 0.625);
    EXPECT_NEAR(spot.x, 500, 1e-6);
    EXPECT_NEAR(spot.y, 205, 1e-6);
    // The pointer stands 60 map units left of the spot: for level 1, (-220 - 60) * 0.625 = -175
    // and 840 * 0.625 = 525. As 0.625 is 5/8, whole positions scale without rounding and can be
    // compared exactly.
    EXPECT_EQ(play.get("levelPointer").position(), ((mapPosition - Point{60, 0}) * 0.625));
    EXPECT_EQ(play.text("inPointer.tb"), number);
    // One picture takes 355 units, so level 1 rests at -176 and level 15 at -176 - 355 * 14 =
    // -5146. The number is read in base ten in spite of its leading zero: "08" gives 8.
    EXPECT_EQ(play.get("pictureTrain").x(), -176 - 355 * (std::stoi(number) - 1));
}

TEST(LevelSelect, ANewGameCanBrowseButPlayOnlyTheFirstLevel) {
    Player play;
    play.tap("playBtn");
    // On the first level this press must change nothing.
    play.tap("previousLevelBtn");
    EXPECT_EQ(console(play), "The Yard 0/42 play >");
    expectRestingOn(play, "01", {-220, 840});
    EXPECT_FALSE(play.shown("zoomBtn"));

    play.tap("nextLevelBtn");
    play.tap("playBtn");
    EXPECT_EQ(play.status().screen, "LevelSelect");
    EXPECT_EQ(console(play), "Locked 0/42 < >");
}

TEST(LevelSelect, AFinishedGameOpensOnTheLastLevelAndShowsEachLevelsCoins) {
    // Eleven levels with 3 coins make 33, and 0 + 1 + 3 + 0 bring the sum to 37. A 0 still counts
    // as a finished level.
    Player play(withProgress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 1, 3, 0}));
    play.tap("playBtn");
    // There is no level after the 15th, so the press must leave the screen as it is.
    play.tap("nextLevelBtn");
    EXPECT_EQ(console(play), "The Watchtower 37/42 < play");
    expectRestingOn(play, "15", {-780, -1210});

    for (const char* said :
         {"The Laboratory ooo 37/42 < play >", "The Lounge o 37/42 < play >", "Machine Room 37/42 < play >"}) {
        play.tap("previousLevelBtn");
        EXPECT_EQ(console(play), said);
    }
}

TEST(LevelSelect, QuickPressesMoveThePointerOnceAtTheEnd) {
    // Three finished levels open the screen on the fourth, and three presses lead from there to
    // the seventh.
    Player play(withProgress({1, 1, 1}));
    play.tap("playBtn");
    for (int press = 0; press < 3; ++press) {
        play.tap("nextLevelBtn");
        play.wait(0.5);
    }
    play.wait(1);
    // The strip may have moved on by now, but the pointer is still faded out and keeps its old
    // number. It changes once, from 04 to 07, and never shows 05 or 06.
    EXPECT_EQ(play.text("inPointer.tb"), "04");
    EXPECT_EQ(play.get("levelPointer").alpha(), 0);

    play.wait(0.8);
    expectRestingOn(play, "07", {210, -450});
    EXPECT_EQ(play.get("levelPointer").alpha(), 1);
}

TEST(LevelSelect, ScrollsOnAfterTheFurthestLevel) {
    Player play(withProgress({3, 3, 3, 3, 3, 3, 2}));
    Main::_instance->fromGameToLevelSelect(true);
    // The finished level stays on show for 47 ticks, and the very next one turns to the level
    // after it. A change to that delay must change both counts.
    play.ticks(47);
    EXPECT_EQ(console(play), "Living Quarters oo 20/42 < play >");
    expectRestingOn(play, "07", {210, -450});

    play.ticks(1);
    EXPECT_EQ(console(play), "Rooftop 20/42 < play >");
    play.wait(1.6);
    expectRestingOn(play, "08", {210, -920});

    // The result is dropped, so that the check below hears only what the close button plays.
    play.sounds();
    play.tap("closeBtn");
    EXPECT_EQ(play.status().screen, "MainMenu");
    EXPECT_THAT(play.sounds(), IsEmpty());
}

TEST(LevelSelect, StaysOnTheNextLevelAfterAReplay) {
    // The round brackets matter: they make nine zeros, nine levels finished without a coin, where
    // braces would make a list of 9 and 0.
    Player play(withProgress(std::vector(9, 0)));
    Main::_instance->fromGameToLevelSelect(false);
    play.wait(3);
    expectRestingOn(play, "10", {-380, 800});

    play.sounds();
    play.tap("closeBtn");
    EXPECT_EQ(play.status().screen, "MainMenu");
    EXPECT_THAT(play.sounds(), ElementsAre("Click"));
}

TEST(LevelSelect, AnImpatientPlayerIsNotCarriedOnToALockedLevel) {
    // Either way the player reaches level 2 before the screen would have scrolled there by itself.
    // If that scroll were still to come, it would go on from level 2 to level 3, which is locked.
    for (const auto& taps : {std::vector{"nextLevelBtn"}, std::vector{"closeBtn", "playBtn"}}) {
        Player play(withProgress({3}));
        Main::_instance->fromGameToLevelSelect(true);
        for (const char* button : taps) play.tap(button);
        play.wait(3);
        expectRestingOn(play, "02", {210, 840});
    }
}

TEST(LevelSelect, TheArrowBobsUntilTheScreenIsClosed) {
    Player play(1);
    play.key();
    play.tap("chaptersBtn");
    const stage::Node& arrow = play.get("inPointer");
    // The ends of the swing are compared exactly, so the movement has to land on -50 and on 0,
    // each within 0.62 seconds.
    for (const double x : {-50, 0, -50}) play.waitUntil([&] { return arrow.x() == x; }, 0.62);

    const stage::Node& map = play.get("background");
    // Closing right after this press catches the map and the pointer in the middle of their move.
    play.tap("nextLevelBtn");
    play.tap("closeBtn");
    EXPECT_FALSE(isTweening(arrow));
    EXPECT_FALSE(isTweening(map));

    play.tap("chaptersBtn");
    play.wait(2);
    expectRestingOn(play, "01", {-220, 840});
    // A move that was cut short must not leave the pointer faded out when the screen opens again.
    EXPECT_EQ(play.get("levelPointer").alpha(), 1);
}

TEST(LevelSelect, TheCornersHugTheScreen) {
    Player play({.screen = SCREEN_2_1});
    play.tap("playBtn");
    EXPECT_EQ(play.get("closeBtn").x(), 1125);
    EXPECT_EQ(play.get("coinCount").x(), -234);
}

}  // namespace
}  // namespace test
