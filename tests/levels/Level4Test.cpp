/*
 * Plays the fourth level through simulated input and checks what the player would see, hear and
 * hold. Each helper performs one stage and relies on the state left by the last: fitCrank,
 * lowerCover and solveSprings have to run in that order, since the springs refuse to wind under a
 * closed cover. The walkthrough chains the helpers into a full solution, while the tests stop
 * partway to probe limits, early presses and interruptions. One test drives the Spring type
 * directly, tick by tick.
 */
#include "support/Walkthrough.h"
#include "tessark/rooms/room4/Spring.h"

namespace test {
namespace {

void takeArm(Player& play) {
    play.open(2);
    play.tap("crawbar_btn");
    play.back();
    play.open(1);
    play.use("room4Crawbar", "floor_btn");
    play.wait(0.3);
    play.look("plank-lifted");
    play.tap("floor_btn");
    play.tap("coin2_btn");
    play.back();
}

// The wait lets the cabinet arrive before the next handle, because a handle pulled while it still
// moves is ignored.
void pull(Player& play, std::initializer_list<const char*> handles) {
    for (const char* handle : handles) {
        play.tap(handle);
        play.wait(0.55);
    }
}

// Counts its pulls from the home position. Two of btn1 put the cabinet at -250 and one of btn2
// moves it a step the other way, where btn3 gets the screw. The third btn1 brings it back to -125,
// and the second btn2 lines up the coin.
void emptyCabinet(Player& play) {
    play.open(4);
    pull(play, {"btn1", "btn1", "btn2"});
    play.look("screw-in-window");
    play.tap("btn3");
    pull(play, {"btn1", "btn2"});
    play.look("coin-in-window");
    play.tap("btn3");
    play.back();
}

void fitCrank(Player& play) {
    takeArm(play);
    emptyCabinet(play);
    play.combine("room4Piece1", "room4Screw");
    play.open(3);
    play.tap("suitcase_button");
    play.wait(0.3);
    play.look("suitcase-open");
    play.tap("suitcase_button");
    play.look("panel");
    play.use("room4Tool", "tool_btn");
    play.look("crank-fitted");
}

// Returns with the button still held. The caller has to release it, and a cover that is not fully
// down by then runs back up.
void crank(Player& play, double degrees) {
    play.grabRim("tool_btn");
    play.circle("tool_btn", degrees);
}

void lowerCover(Player& play) {
    crank(play, 1260);
    play.release();
    play.wait(0.6);
    play.look("cover-open");
}

/// Holds a spring's button for that many ticks of winding.
void wind(Player& play, int spring, int ticks) {
    play.grab("b" + std::to_string(spring));
    play.ticks(ticks - 1);
    play.release();
}

/// The springs run down under the options too, so nothing may come between these steps.
void solveSprings(Player& play) {
    // The interlude is put back before open_btn is tapped, not after. That tap can bear an
    // interruption, because the button stays armed once the plate has freed it.
    const auto interlude = std::exchange(play.interlude, nullptr);
    // The narrowest bounds are the third spring's, 6 to 30 ticks, so 28 holds in all four.
    for (int spring = 1; spring <= 4; ++spring) wind(play, spring, 28);
    play.look("springs-wound");
    play.interlude = interlude;
    play.tap("open_btn");
}

// The wait stands before each press, so a strip set moving by an earlier tap has come to rest. The
// last press has no wait after it, and its strip is still moving on return.
void dial(Player& play, const std::array<int, 5>& presses) {
    for (int strip = 0; strip < 5; ++strip) {
        for (int press = 0; press < presses[strip]; ++press) {
            play.wait(0.2);
            play.tap("b" + std::to_string(strip + 1));
        }
    }
}

// Asking empties the log of sounds, so a name is found only if it was played since the last call.
// Two calls in a row cannot check two names.
bool heard(Player& play, const std::string& name) {
    return std::ranges::count(play.sounds(), name) > 0;
}

const Walkthrough walkthrough(4, [](Player& play) {
    fitCrank(play);
    lowerCover(play);
    solveSprings(play);
    play.wait(0.7);
    play.look("box-open");
    play.tap("paper_btn");
    play.look("paper-gone");
    play.tap("paper_btn");
    play.back();

    play.open(5);
    play.tap("door_btn");
    play.look("lock");
    dial(play, {7, 9, 3, 8, 1});
    play.wait(0.2);
    play.look("lock-nearly-set");
    play.tap("b5");
    play.wait(0.8);
    play.look("door-open");
    play.back();
    play.look("all-open");
    play.open(5);
    play.tap("door_btn");
});

TEST(Level4, SpringsHoldOnlyBetweenTheirBounds) {
    using tessark::room4::Spring;
    // The fewest ticks of winding that hold, the most before a slip, and how long the spring runs
    // when let go at that most. The first spring stops at once after 7 ticks, runs on after 8,
    // runs for 238 after 34, and fails on a 35th tick of winding.
    const struct { int fewest, most, runDown; } limits[] = {{8, 34, 238}, {7, 33, 213}, {6, 30, 196}, {7, 35, 284}};

    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        const auto wound = [k](int ticks) {
            Spring spring{.build = Spring::BUILDS[k], .winding = true};
            while (ticks--) EXPECT_TRUE(spring.tick());
            return spring;
        };
        const auto lasts = [](Spring spring) {
            int ticks = 0;
            for (spring.letGo(); spring.tick();) ++ticks;
            return ticks;
        };
        EXPECT_EQ(lasts(wound(limits[k].fewest - 1)), 0);
        EXPECT_GT(lasts(wound(limits[k].fewest)), 0);
        EXPECT_EQ(lasts(wound(limits[k].most)), limits[k].runDown);
        EXPECT_FALSE(wound(limits[k].most).tick());
    }
}

TEST(Level4, CabinetRunsOutAndBackAndOffersOnlyWhatIsInTheWindow) {
    Player play(4);
    play.open(4);
    const stage::Node& cabinet = play.get("CloseupRoom4_4.cabinet");
    const stage::Node& across = play.get("CloseupRoom4_4.mark1");
    const stage::Node& upOrDown = play.get("CloseupRoom4_4.mark2");
    const Point home = cabinet.position();
    const Point acrossHome = across.position();
    const Point upOrDownHome = upOrDown.position();
    for (const double offset : {-125, -250, -125, 0, -125, -250}) {
        play.tap("btn1");
        play.tap("btn2");  // too soon
        play.wait(0.55);
        play.tap("btn3");
        EXPECT_EQ(cabinet.position(), (home + Point{offset, 0}));
        // The handle springs back, so its dial's pointer is what tells where the cabinet stands. It reads against the
        // fixed window, so it runs the other way from the cabinet.
        EXPECT_EQ(across.position(), (acrossHome + Point{-offset * 20 / 125, 0}));
        EXPECT_EQ(upOrDown.position(), upOrDownHome);
    }
    EXPECT_THAT(play.status().items, IsEmpty());

    play.tap("btn2");
    EXPECT_TRUE(play.get("Room4.screw").visible()) << "before the cabinet has arrived";
    play.wait(0.55);
    EXPECT_EQ(upOrDown.position(), (upOrDownHome + Point{0, 20}));
    pull(play, {"btn2"});
    EXPECT_EQ(upOrDown.position(), (upOrDownHome + Point{0, 40}));
    play.tap("btn3");
    EXPECT_FALSE(play.get("Room4.screw").visible() || play.holds("room4Screw"));

    // From -250 the first btn1 goes back to -125, where the coin is in the window and btn3 takes
    // it. The second btn3 finds nothing, nor does the third after a trip to 0 and back, so the
    // count stays at 1.
    pull(play, {"btn1", "btn3", "btn3", "btn1", "btn1", "btn3"});
    EXPECT_EQ(play.status().coins, 1);
    EXPECT_FALSE(play.get("Room4.coin1").visible());
}

TEST(Level4, CoverOpensOnlyInOneClockwiseDrag) {
    Player play(4);
    fitCrank(play);
    const stage::Node& cover = play.get("cover1");

    // Part of a drag is not saved up. Turning back leaves the cover where it is, but letting go
    // sends it home to 396 and the crank to 0, so the full 1260 degrees are needed afterwards.
    crank(play, 600);
    const double reached = cover.y();
    EXPECT_GT(reached, 450);
    play.circle("tool_btn", -120);
    EXPECT_GE(cover.y(), reached);
    play.release();
    play.wait(0.6);
    wind(play, 1, 15);
    EXPECT_EQ(cover.y(), 396);
    EXPECT_EQ(play.get("tool1").rotation(), 0);
    EXPECT_EQ(play.get("m1").x(), 250);

    crank(play, 1260);
    EXPECT_NEAR(cover.y(), 543, 3);
    EXPECT_TRUE(play.get("puzzle_open").visible());
    play.sounds();
    play.release();
    EXPECT_THAT(play.sounds(), IsEmpty());
}

TEST(Level4, SpringsAreWoundInTurnAndSlipTogether) {
    Player play(4);
    fitCrank(play);
    lowerCover(play);

    wind(play, 2, 15);
    EXPECT_EQ(play.get("m2").x(), 396) << "not before the first";

    // Twenty ticks bring the plate to the button's edge, and no further.
    for (int spring = 1; spring <= 3; ++spring) wind(play, spring, 28);
    wind(play, 4, 20);
    play.tap("open_btn");
    EXPECT_FALSE(heard(play, "LeverPulled"));

    // A release beside the button is not heard: the spring winds on until it slips.
    play.grab("b4");
    play.slide(0, 80);
    play.release();
    play.waitUntil([&] { return heard(play, "ArrowHit"); }, 1);
    EXPECT_EQ(play.get("cover2").x(), 863);
    play.tap("open_btn");
    wind(play, 1, 15);
    play.wait(0.5);
    wind(play, 2, 15);
    EXPECT_THAT(play.sounds(), IsEmpty());
    EXPECT_EQ(play.get("m1").x(), 250);
    EXPECT_EQ(play.get("m2").x(), 396);

    // Once free, the button stays armed though the plate creeps back.
    for (int spring = 1; spring <= 3; ++spring) wind(play, spring, 28);
    wind(play, 4, 21);
    play.ticks(20);
    EXPECT_GT(play.get("cover2").x(), 785);
    play.tap("open_btn");
    EXPECT_TRUE(heard(play, "LeverPulled"));
    play.wait(6);
    EXPECT_FALSE(heard(play, "ArrowHit"));
}

TEST(Level4, ForgivesAnImpatientPlayer) {
    Player play(4);
    fitCrank(play);
    crank(play, 200);
    play.release();
    lowerCover(play);  // while the crank still swings back

    // Springs left alone slip behind the player's back.
    wind(play, 1, 20);
    play.back();
    // The status counts closeups from 0, so 2 is the view that open(3) shows.
    EXPECT_EQ(play.status().closeup, 2) << "the panel closes first";
    play.lookAtOptions(3);
    EXPECT_TRUE(heard(play, "ArrowHit"));

    play.tap("suitcase_button");
    solveSprings(play);
    play.tap("open_btn");
    play.back();
    play.tap("suitcase_button");
    play.lookAtOptions(1);
    play.tap("paper_btn");
    play.tap("paper_btn");
    EXPECT_TRUE(play.shown("CloseupRoom4_3.metal_box_open")) << "the code stays";
    play.back();

    // A strip goes round once, and no button answers while it moves or once the code is set.
    play.open(5);
    play.tap("door_btn");
    // The b2 press falls while the first strip moves and is lost. With the 9 presses that follow,
    // the first strip has had 10 and is back where it began, at 466.
    play.tap("b1");
    play.tap("b2");
    dial(play, {9, 0, 0, 0, 0});
    play.back();
    play.tap("door_btn");
    play.wait(0.2);
    EXPECT_EQ(play.get("m1").x(), 466);
    EXPECT_EQ(play.get("m2").x(), 466);
    // The second press of b5 completes the code, so the third is refused and the strip rests two
    // steps along, at 352.
    dial(play, {7, 9, 3, 8, 3});
    EXPECT_EQ(play.get("m5").x(), 466 - 2 * 57);
    play.backToScene();
    play.lookAtOptions(1);
    play.open(5);
    play.tap("door_btn");
    play.expectCompleted(4);
}

TEST(Level4, WrongItemsLoseNothing) {
    Player play(4);
    emptyCabinet(play);
    play.open(1);
    play.use("room4Screw", "floor_btn");
    play.wait(0.3);
    EXPECT_TRUE(play.shown("CloseupRoom4_1.plank"));
    play.back();
    play.open(3);
    play.tap("suitcase_button");
    play.tap("suitcase_button");
    play.use("room4Screw", "tool_btn");
    EXPECT_FALSE(play.shown("tool1"));
    EXPECT_THAT(play.status().items, ElementsAre("room4Screw"));
}

}  // namespace
}  // namespace test
