/*
 * Plays the third level through and checks the chain that leads to its key. The phone gives up the
 * fuse, the fuse powers the box, the power lets two wheels choose a coloured light, and each light
 * reveals a figure to be drawn on the lock. The helpers follow that chain, and several rely on the
 * view the one before left open. Wheel presses add up over a whole test, so the arguments of
 * turnWheels are steps from the last setting.
 */
#include <set>

#include "stage/Picture.h"
#include "support/Walkthrough.h"

namespace test {
namespace {

using Figure = std::set<int>;

// The numbers are the lines of the lock, 1 to 22. A set is sorted, so toggle taps them in rising
// order however they are written here.
const Figure SNAIL{4, 8, 17, 20, 19, 18, 14, 7};
const Figure FENCE{3, 4, 5, 8, 9, 16, 22};
const Figure SPIRAL{1, 2, 8, 17, 20, 19, 18, 14, 7, 13, 12, 11, 10};

void openPhone(Player& play) {
    play.open(2);
    play.tap("phone_btn");
}

// The cover does not move until the hook has swung over, which the wait allows for.
void liftHook(Player& play) {
    play.turn("hook", -90);
    play.wait(1.5);
}

void emptyPhone(Player& play) {
    // 400 carries the cover beyond the point from which it slides open by itself; let go too
    // early, it returns.
    play.drag("cover", 400, 0);
    play.wait(0.4);
    play.look("phone-open");
    play.tap("Room3PhonePuzzle.phone_fuse");
    play.look("fuse-taken");
    play.tap("Room3PhonePuzzle.coin3");
    play.backToScene();
}

void takeFuse(Player& play) {
    openPhone(play);
    liftHook(play);
    emptyPhone(play);
}

void openFuseBox(Player& play) {
    play.open(6);
    play.tap("cover_btn");
    play.wait(0.3);
    play.look("fuse-box-open");
}

// Needs the fuse box view open with its cover off. The fuse has to go in before the slider is
// pushed, or the box trips and the slider returns.
void powerUp(Player& play) {
    play.use("room3Fuse", "fuse_btn");
    play.drag("slider_btn", 110, 0);
    play.wait(1.7);
    play.look("power-on");
    play.back();
}

void turnWheels(Player& play, int first, int second) {
    play.open(4);
    play.tap("machine_btn");
    for (int press = 0; press < first + second; ++press) {
        // The first wheel gets its presses before the second: turnWheels(play, 1, 3) taps b1 once
        // and then b2 three times.
        play.tap(press < first ? "Room3WheelPuzzle.b1" : "Room3WheelPuzzle.b2");
        // A press made while a wheel turns is lost, so each one waits for the turn to end.
        play.wait(0.55);
    }
    play.wait(0.5);
    play.look("wheels");
    play.backToScene();
}

// The first tap opens the parcel box and the second one the lock inside it.
void openLock(Player& play) {
    play.open(4);
    play.tap("post3_btn");
    play.wait(0.3);
    play.look("parcel-box");
    play.tap("post3_btn");
}

// A tap flips a line, so going over a lit line puts it out again.
void toggle(Player& play, const Figure& lines) {
    for (int line : lines) play.tap("Room3LockPuzzle.b" + std::to_string(line));
}

void draw(Player& play, const Figure& figure) {
    toggle(play, figure);
    play.look("figure");
    // Gives the lock time to count the figure and clear its lines before the next one is drawn.
    play.wait(0.4);
}

void leaveWithKey(Player& play) {
    play.open(1);
    play.use("room3Key", "door_btn");
    play.look("key-in");
    play.tap("door_btn");
    play.wait(0.3);
    play.look("door-open");
    play.back();
    play.open(1);
    play.tap("door_btn");
}

void visit(Player& play, int closeup) {
    play.open(closeup);
    play.back();
}

const Walkthrough walkthrough(3, [](Player& play) {
    takeFuse(play);
    play.open(5);
    play.tap("coin_btn");
    play.wait(0.3);
    play.look("envelope-aside");
    play.tap("coin_btn");
    play.back();

    play.open(4);
    play.tap("post1_btn");
    play.wait(0.3);
    play.look("first-box");
    play.tap("post2_btn");
    play.wait(0.3);
    play.look("post-boxes");
    play.tap("post2_btn");
    play.back();

    openFuseBox(play);
    powerUp(play);
    // Counted from the start, the three calls leave the wheels at 1 and 3, then 4 and 4, then 5
    // and 5 presses, which light blue, red and green.
    turnWheels(play, 1, 3);
    visit(play, 5);
    turnWheels(play, 3, 1);
    visit(play, 2);
    turnWheels(play, 1, 1);
    visit(play, 3);

    openLock(play);
    for (const Figure& figure : {SNAIL, FENCE, SPIRAL}) draw(play, figure);
    play.wait(0.3);
    play.look("compartment");
    play.tap("post3_btn");
    play.back();
    leaveWithKey(play);
});

/// The lines of the lock that a symbol has paint on. Its dots are 100 apart from (50, 50), the lock's 150 from (310,
/// 250).
Figure paintedOn(Player& play, const std::string& symbol, const std::vector<Point>& lockLines) {
    stage::Picture picture(500, 300);
    picture.draw(play.get(symbol));
    Figure figure;
    for (int number = 1; const Point& middle : lockLines) {
        // Maps the lock's spacing of 150 onto the symbol's 100: a point at 460, 250 on the lock is
        // looked up at 150, 50 in the picture.
        const int x = static_cast<int>(50 + (middle.x - 310) / 1.5), y = static_cast<int>(50 + (middle.y - 250) / 1.5);
        // The high limit ignores faint pixels such as soft edges or glow.
        if (picture.alphaAt(x, y) > 220) figure.insert(number);
        ++number;
    }
    return figure;
}

TEST(Level3, EachColourShowsItsFigureInItsViewsAndNoOther) {
    Player play(3);
    takeFuse(play);
    openLock(play);
    std::vector<Point> lockLines;
    for (int line = 1; line <= 22; ++line) {
        lockLines.push_back(play.get("Room3LockPuzzle.b" + std::to_string(line)).position());
        // Each button must sit exactly on the line it switches, as its position serves as the
        // middle of that line when the symbols are read.
        EXPECT_EQ(play.get("l" + std::to_string(line)).position(), lockLines.back()) << line;
    }
    play.backToScene();
    openFuseBox(play);
    powerUp(play);

    // The first two numbers are presses added to those of the rows above. The first row expects no
    // light before the wheels are touched, and the last one that a single further press puts the
    // green out.
    const struct {
        int first, second;
        std::string colour;
        Figure figure;
        std::set<int> views;  ///< 0 is the scene
    } settings[] = {{0, 0, "", {}, {}},
                    {1, 3, "blue", SNAIL, {0, 5}},
                    {3, 1, "red", FENCE, {0, 1, 2}},
                    {1, 1, "green", SPIRAL, {0, 1, 3}},
                    {0, 1, "", {}, {}}};
    for (const auto& [first, second, lit, figure, views] : settings) {
        turnWheels(play, first, second);
        for (int view = 0; view <= 6; ++view) {
            const std::string name = view == 0 ? "Room3." : "CloseupRoom3_" + std::to_string(view) + ".";
            if (view > 0) play.open(view);
            for (const std::string colour : {"blue", "green", "red"}) {
                const std::string symbol = name + "symbol_" + colour;
                SCOPED_TRACE(symbol + " under " + lit);
                // find comes first because a view need not have a symbol in every colour, and
                // shown is then not asked about it.
                const bool symbolShown = play.find(symbol) && play.shown(symbol);
                EXPECT_EQ(play.shown(name + colour), colour == lit);
                // The coloured light lies over the view and must not catch taps meant for the
                // parts beneath.
                EXPECT_FALSE(play.reachable(name + colour));
                EXPECT_EQ(symbolShown, colour == lit && views.contains(view));
                if (colour == "green" && (view == 0 || view == 4)) {
                    EXPECT_EQ(play.shown(name + "globe_green"), lit == "green") << "the lit globe takes the green";
                }
                if (symbolShown) {
                    EXPECT_EQ(paintedOn(play, symbol, lockLines), figure);
                }
            }
            play.backToScene();
        }
    }
}

TEST(Level3, HookCoverFuseAndCoinComeInOrder) {
    Player play(3);
    openPhone(play);
    const stage::Node& hook = play.get("hook");
    const stage::Node& cover = play.get("cover");
    EXPECT_FALSE(play.reachable("Room3PhonePuzzle.phone_fuse") || play.reachable("Room3PhonePuzzle.coin3"));

    play.turn("hook", 40);
    EXPECT_NEAR(hook.rotation(), 0, 3) << "it rests in its clip";
    play.turn("hook", -30);
    EXPECT_LT(hook.rotation(), -2);
    play.wait(1);
    EXPECT_NEAR(hook.rotation(), 1.5, 1.5) << "it falls back";
    play.drag("cover", 500, 0);
    EXPECT_EQ(cover.x(), 355);

    play.turn("hook", -90);
    // Leaves while the hook is still swinging, to show that the swing ends without the view being
    // open.
    play.back();
    play.wait(1.5);
    play.tap("phone_btn");
    EXPECT_NEAR(hook.rotation(), 86, 4) << "it swings over unwatched";

    // 365 takes the cover to 720, which is not far enough, so it returns to 355. Further down it
    // is let go at 722 and slides on to 1000.
    play.drag("cover", 365, 0);
    play.wait(0.4);
    EXPECT_EQ(cover.x(), 355);

    play.drag("cover", 300, 0);
    play.grab("cover");
    const double caughtAt = cover.x();
    play.wait(0.4);
    EXPECT_EQ(cover.x(), caughtAt) << "a cover caught on its way back stays in the hand";
    play.slide(722 - caughtAt, 0);
    play.release();
    play.wait(0.4);
    EXPECT_EQ(cover.x(), 1000);

    // The open cover is not enough: the coin cannot be had while the fuse is still in its place.
    play.tap("Room3PhonePuzzle.coin3");
    EXPECT_EQ(play.status().coins, 0);
}

TEST(Level3, SliderTripsWithoutTheFuseAndTheLampSettlesWithIt) {
    Player play(3);
    takeFuse(play);
    // The cast is unchecked, so the paths passed in must name clips.
    const auto playing = [&](const char* path) { return static_cast<stage::Clip&>(play.get(path)).playing(); };
    const stage::Clip& lamp = static_cast<stage::Clip&>(play.get("lamp_light"));
    EXPECT_TRUE(lamp.playing());
    openFuseBox(play);
    EXPECT_FALSE(lamp.playing());

    const stage::Node& slider = play.get("slider_off");
    // From 464 this reaches 561, where the slider rests. The next push of 6 takes it to 567, past
    // the point where the box trips without a fuse.
    play.drag("slider_btn", 97, 0);
    play.wait(0.5);
    EXPECT_EQ(slider.x(), 561);
    play.sounds();
    play.drag("slider_btn", 6, 0);
    play.drag("slider_btn", -50, 0);
    EXPECT_GE(slider.x(), 562) << "it takes no presses while it trips";
    play.wait(2.4);
    EXPECT_THAT(play.sounds(), ElementsAre("Click", "Sound2", "LeverPulled"));
    EXPECT_EQ(slider.x(), 464);
    EXPECT_FALSE(play.shown("fuse_light1") || play.shown("fuse_light2") || play.shown("slider_on"));

    powerUp(play);
    EXPECT_FALSE(lamp.playing());
    EXPECT_TRUE(playing("Room3.plasma_light") && playing("flies.f12"));
}

TEST(Level3, LockCountsExactFiguresOnce) {
    Player play(3);
    openLock(play);
    toggle(play, {6});
    draw(play, FENCE);
    EXPECT_FALSE(play.shown("light1")) << "a line too many";
    toggle(play, {6, 21});
    play.wait(0.4);
    EXPECT_TRUE(play.shown("light1"));
    EXPECT_FALSE(play.shown("l3") || play.shown("l21"));

    // A figure that has counted does not count twice; its lines simply stay lit.
    draw(play, FENCE);
    EXPECT_FALSE(play.shown("light2"));
    EXPECT_TRUE(play.shown("l3"));
}

TEST(Level3, ForgivesAnImpatientPlayer) {
    Player play(3);
    // Taps faster than the wheels turn and returns what was heard, so a single sound means that
    // one of the three taps was answered.
    const auto hammerWheels = [&] {
        play.open(4);
        play.tap("machine_btn");
        play.sounds();
        for (const char* wheel : {"b1", "b1", "b2"}) play.tap(std::string("Room3WheelPuzzle.") + wheel);
        const auto heard = play.sounds();
        play.backToScene();
        play.lookAtOptions(1);
        return heard;
    };
    EXPECT_THAT(hammerWheels(), ElementsAre("ButtonNoWork"));

    takeFuse(play);
    play.open(1);
    // The door refuses the fuse and leaves it in hand, as it is still needed for the box.
    play.use("room3Fuse", "door_btn");
    play.back();

    // The fuse goes in while the box trips: the trip runs its course.
    openFuseBox(play);
    play.drag("slider_btn", 110, 0);
    // Fitting the fuse does not rescue a push made without it, so the slider has to be pushed a
    // second time for power.
    play.use("room3Fuse", "fuse_btn");
    play.back();
    play.lookAtOptions(1.5);
    EXPECT_FALSE(play.shown("plasma_on"));
    play.open(6);
    play.drag("slider_btn", 110, 0);
    play.back();

    play.wait(0.3);
    EXPECT_THAT(hammerWheels(), ElementsAre("ScrewSwitches"));
    // The hammering above turned the first wheel once, so three presses on the second give 1 and
    // 3, the setting for blue.
    turnWheels(play, 0, 3);
    EXPECT_TRUE(play.shown("Room3.symbol_blue"));

    // The compartment opens behind the player's back.
    openLock(play);
    // The figures come in another order than in the walkthrough, and the last one gets no wait, so
    // the lock has to finish after the view is closed.
    draw(play, SPIRAL);
    draw(play, SNAIL);
    toggle(play, FENCE);
    play.backToScene();
    play.lookAtOptions(0.5);
    play.open(4);
    play.tap("post3_btn");
    // The second tap must not yield another key.
    play.tap("post3_btn");
    EXPECT_THAT(play.status().items, ElementsAre("room3Key"));
    play.back();
    leaveWithKey(play);
    play.expectCompleted(3, 1);
}

}  // namespace
}  // namespace test
