/*
 * Drives the pointer controls and checks them against numbers worked out by hand. The turn rules
 * and the notches are tested as plain arithmetic. The other tests share a fixture whose player
 * presses, moves and releases at points given from a hub, where a knob stands; handlers write down
 * what a control tells them, and the tests compare that record and the final poses. A control has
 * to be armed before it takes a press.
 */
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "support/Player.h"
#include "tessark/ScaleManager.h"
#include "tessark/controls/Miniature.h"
#include "tessark/controls/Slide.h"
#include "tessark/controls/Snap.h"
#include "tessark/controls/Turn.h"

namespace test {
namespace {

using namespace tessark;
using stage::Node;
using stage::Rect;

constexpr Point HUB{600, 400};

Node& block(Node& parent, Point position, Rect rect) {
    auto& shape = parent.add<stage::Shape>();
    shape.fillRect(rect, 0x808080);
    shape.moveTo(position);
    return shape;
}

/// A panel that lies where a room would, over the menu, with a knob at the hub.
class Controls : public testing::Test {
protected:
    Controls() { view.setX(ScaleManager::baseAdjust); }

    void down(Point fromHub) { play.down(play.pixelOf(HUB + fromHub)); }
    void move(Point fromHub) { play.move(play.pixelOf(HUB + fromHub)); }
    void up(Point fromHub) { play.up(play.pixelOf(HUB + fromHub)); }

    void logHooks(Grab& grab) {
        grab.onStart([this] { log += "start "; }).onMove([this] { log += "move "; }).onEnd([this] { log += "end "; });
    }

    Player play;
    Node& view = play.stage().root().add<Node>();
    Node& backdrop = block(view, {}, {0, 0, 1333, 750});
    Node& knob = block(view, HUB, {-110, -110, 220, 220});
    std::string log;
};

// The rule's first number is added to the pointer's angle, which grows clockwise as y points down.
// In the fourth case the pointer is at -90 and the rotation at 170: the difference of -260 is
// taken as 100. The last arm is cut to {1, 0}, so its angle is 0.
TEST(TurnRules, FollowingTakesTheShortWayToThePointer) {
    const struct {
        Following rule;
        Point arm;
        double rotation, step;
    } cases[] = {
        {{0, 0.2}, {0, 50}, 0, 18},      {{90, 0.1}, {0, -50}, 30, -3},
        {{180, 0.1}, {0, 50}, 0, -9},    {{0, 1}, {0, -50}, 170, 100},
        {{-150, 1}, {0, -50}, 170, -50}, {{0, 1}, {1.9, -0.9}, 0, 0},  // the fractions are cut off
    };
    for (const auto& c : cases) EXPECT_NEAR(c.rule.step(c.arm, c.rotation), c.step, 1e-9) << &c - cases;
}

// The carried step becomes three quarters of the new angle and a quarter of the old step: 0.75 *
// 90 = 67.5. The values expected across the seam at 180 degrees fit equal halves instead: 0.5 * 90
// + 0.5 * 10 = 50. The limit cuts the carried step before the factor applies, so -67.5 becomes -6
// and the step -3.
TEST(TurnRules, SmoothedBlendsEachMoveWithTheLastAndCrossesTheSeam) {
    const struct {
        Smoothed rule;
        Point from, to;
        double before, after, step;
    } cases[] = {
        {{}, {9, 0}, {0, 9}, 0, 67.5, 67.5},
        {{.factor = 0.5}, {9, 0}, {9, 0}, 8, 2, 1},
        {{}, {-9, 9}, {-9, -9}, 10, 50, 50},
        {{}, {-9, -9}, {-9, 9}, 10, -40, -40},
        {{.factor = 0.5, .limit = 6}, {9, 0}, {0, -9}, 0, -6, -3},
        {{}, {0.5, 0.5}, {1.9, 0.9}, 0, -33.75, -33.75},  // a press keeps its fractions, a move does not
    };
    for (const auto& c : cases) {
        Smoothed rule = c.rule;
        double carried = c.before;
        rule.press(c.from);
        EXPECT_NEAR(rule.step(c.to, carried), c.step, 1e-9) << &c - cases;
        EXPECT_NEAR(carried, c.after, 1e-9) << &c - cases;
    }
}

// 85 lies one and a half spacings below the first notch and goes up to -1, not away from zero to
// -2.
TEST(Notches, HalvesGoUpOnBothSidesOfZero) {
    constexpr Notches notches{.spacing = 10, .first = 100};
    for (const auto& [value, notch] : {std::pair{104.9, 0}, {105, 1}, {85, -1}, {84.9, -2}}) {
        EXPECT_EQ(notches.nearest(value), notch) << value;
    }
    EXPECT_EQ(notches.at(-2), 80);
}

// The knob reaches 110 from the hub, so the move and the release at 300 are off it and still
// count.
TEST_F(Controls, AGrabRunsFromAnAcceptedPressToAReleaseAnywhere) {
    bool allowed = false;
    int ticks = 0;
    Grab grab{view, knob};
    logHooks(grab);
    grab.sounds("Click", "Deny").whileHeld([&] { ++ticks; }).onlyIf([&] { return allowed; });
    const auto gesture = [&] {
        log.clear();
        down({});
        move({300, 0});
        up({300, 0});
        move({});
        return log;
    };
    play.sounds();

    grab.arm();
    EXPECT_EQ(gesture(), "");
    allowed = true;
    EXPECT_EQ(gesture(), "start move end ");
    grab.disarm();
    EXPECT_EQ(gesture(), "");
    EXPECT_THAT(play.sounds(), ElementsAre("Click", "Deny"));
    EXPECT_EQ(ticks, 2);
}

TEST_F(Controls, AnUnheardReleaseKeepsTheHoldAndASecondPressDoublesNothing) {
    Grab grab{view, knob};
    logHooks(grab);
    // Moves and releases off the knob go unheard here, and without endsOnLeave the hold outlasts
    // the pointer's leaving too. The second press runs the start handler again, yet the next move
    // is logged once.
    grab.movesOver(knob).endsOver(knob).arm();

    down({});
    move({300, 0});
    up({300, 0});
    play.leave();
    EXPECT_TRUE(grab.held());
    move({});
    down({});
    move({5, 0});
    up({5, 0});
    move({});
    EXPECT_EQ(log, "start move start move end ");
}

// Each log shows whether the end handler ran and whether the grab still takes presses. A release
// does both, a drop skips the handler, finishing also disarms, and disarming lets the running hold
// play out but takes no new press.
TEST_F(Controls, EachWayOfEndingAHold) {
    const struct {
        std::function<void(Grab&)> end;
        const char* log;
    } cases[] = {
        {&Grab::release, "start end start "}, {[this](Grab&) { play.leave(); }, "start end start "},
        {&Grab::drop, "start start "},        {&Grab::finish, "start "},
        {&Grab::disarm, "start move end "},   {[this](Grab&) { view.stopEverything(); }, "start "},
    };
    for (const auto& c : cases) {
        log.clear();
        Grab grab{view, knob};
        logHooks(grab);
        grab.endsOnLeave().arm();
        down({});
        c.end(grab);
        move({5, 0});
        up({5, 0});
        down({5, 0});
        EXPECT_EQ(log, c.log) << &c - cases;
        // The last press may have begun a new hold, which must not reach into the next case.
        grab.drop();
        up({5, 0});
    }
}

// The track runs 100 to the left of the hub and has no height, so y does not matter. The press is
// 50 right of the knob's middle: x 20 puts the knob at -30, and -200 would mean -250 but stops at
// -100, a way of -70.
TEST_F(Controls, ASlideKeepsItsOffsetAndItsTrackAndTellsThePartsWay) {
    std::vector<double> ways;
    Slide slide{view, knob, {HUB.x, HUB.y, -100, 0}};
    slide.onMove([&](Point way) { ways.push_back(way.x); }).arm();

    down({50, 20});
    for (const double x : {20, -200, -300, 0}) move({x, 90});
    up({0, 90});
    move({-40, 0});
    EXPECT_THAT(ways, ElementsAre(-30, -70, 0, 50));
    EXPECT_EQ(knob.position(), (HUB - Point{50, 0}));
}

// The handler ends the slide from inside its own move, at 40; the move to 90 finds no hold.
TEST_F(Controls, ASlideThatFinishesUnderThePointerStaysThere) {
    Slide slide{view, knob, {HUB.x, HUB.y, 200, 0}};
    slide.onMove([&] { slide.finish(); }).arm();
    down({});
    move({40, 0});
    move({90, 0});
    EXPECT_EQ(knob.x(), HUB.x + 40);
}

// A stop is checked against the rotation before the step. At 0 the step of -18 is refused; from 18
// the step of 0.2 * 72 = 14.4 goes through to 32.4, past the stop, and the next is refused.
// Turning back is allowed.
TEST_F(Controls, AFollowingTurnGoesRoundItsPivotAndHaltsPastAStop) {
    Node& hand = view.add<Node>();
    double total = 0;
    Turn turn{view, knob, hand, Following{.factor = 0.2}};
    turn.about(knob).stopsAt(0, 30).onTurn([&](double step) { total += step; }).arm();

    down({100, 0});
    move({0, -100});
    EXPECT_EQ(hand.rotation(), 0);
    for (const double y : {100, 101, 102}) move({0, y});
    EXPECT_NEAR(hand.rotation(), 18 + 14.4, 1e-9);
    move({100, 0});
    EXPECT_NEAR(hand.rotation(), 32.4 * 0.8, 1e-9);
    EXPECT_NEAR(total, hand.rotation(), 1e-9);
}

// The refused step of -33.75 still enters the next blend by a quarter, but the angle to measure
// from stays that of the press: the next turn is 45 degrees, not 90.
TEST_F(Controls, ARefusedMoveIsCarriedButNotRemembered) {
    Turn turn{view, knob, Smoothed{}};
    turn.clockwiseOnly().arm();

    down({100, 0});
    move({100, -100});
    EXPECT_EQ(knob.rotation(), 0);
    move({100, 100});
    EXPECT_NEAR(knob.rotation(), 0.75 * 45 - 33.75 / 4, 1e-9);
}

TEST_F(Controls, TurnsShareACarriedStepAndAHandlerCanTakeTheTurningOver) {
    Node& lever = block(view, HUB + Point{300, 0}, {-50, -50, 100, 100});
    double asked = 0;
    Turn first{view, knob, Smoothed{}};
    Turn second{view, lever, Smoothed{.factor = 2}};
    first.arm();
    second.sharesStepWith(first).turnedBy([&](double step) { asked += step; }).arm();

    down({100, 0});
    move({0, 100});
    up({0, 100});
    // The pointer moves straight away from the lever's middle, so the angle stays and the step is
    // purely the quarter of the first turn's 67.5, doubled by the factor.
    down({330, 0});
    move({340, 0});
    EXPECT_NEAR(asked, 2 * 67.5 / 4, 1e-9);
    EXPECT_EQ(lever.rotation(), 0);
}

// The lamp at 100 to 200 is drawn at 20 to 40, and at 60 to 80 once it stands at 300. The dimmer
// would cover the whole picture if it were drawn, so a dark pixel proves that it was left out. The
// first redraw also puts the miniature on the view, below the knob.
TEST_F(Controls, AMiniatureShowsAHiddenPanelAsItStoodAtTheLastDrawing) {
    Node& panel = view.add<Node>();
    Node& dimmer = block(panel, {}, {0, 0, 1000, 1000});
    Node& lamp = block(panel, {100, 200}, {0, 0, 100, 100});
    Node& spare = block(panel, {}, {0, 0, 1000, 1000});
    stage::hide(panel, spare);
    auto& miniature = view.make<Miniature>(
        view, Miniature::Plan{.scale = {0.2, 0.1}, .size = {100, 50}, .position = {300, 100}, .under = {&knob}});
    const auto lit = [&](int x, int y) { return miniature.picture.alphaAt(x, y) > 0; };
    EXPECT_EQ(miniature.parent(), nullptr);

    miniature.redraw(panel, {&dimmer, &spare});
    lamp.setX(300);
    EXPECT_TRUE(lit(30, 25) && !lit(70, 25));
    EXPECT_TRUE(dimmer.visible() && !spare.visible());
    EXPECT_THAT(view.children(), ElementsAre(&backdrop, &panel, &miniature, &knob));
    EXPECT_EQ(view.nodeAt({330, 125}), &backdrop);

    panel.raise();
    miniature.redraw(panel, {&dimmer});
    EXPECT_TRUE(!lit(30, 25) && lit(70, 25));
    EXPECT_EQ(view.children().back(), &panel);
}

}  // namespace
}  // namespace test
