/*
 * Exercises the stage through what its nodes report: hit testing, events, drags, clip frames,
 * tweens, timers, text fitting, curves and missing content. Most tests inherit the fixture's
 * scene, act through the simulated pointer or by setting properties, let time pass with wait() or
 * ticks(), and compare what reads back. Strings and counters written by the handlers record which
 * callbacks ran.
 */
#include "Scene.h"
#include "stage/TextField.h"

namespace test {
namespace {

using stage::Ease;
using stage::Pointer;

/// Writes down which of its handlers ran.
struct Witness : stage::Node {
    std::string log;

    void a() { log += 'a'; }
    void b() { log += 'b'; }
};

using Stage = Scene;

TEST_F(Stage, PressesGoToTheTopmostDrawnShape) {
    const auto nameAt = [&](Point point) { return root.nodeAt(point)->name(); };
    EXPECT_EQ(nameAt({200, 270}), "hand") << "through a turned and scaled parent";
    EXPECT_EQ(nameAt({560, 150}), "ring");
    EXPECT_EQ(nameAt({500, 150}), "TestScene") << "through the hole of the ring";
    EXPECT_EQ(nameAt({720, 150}), "secret");
    EXPECT_EQ(nameAt({900, 150}), "TestScene") << "outside the mask";

    // Zero alpha still takes presses, while a parent with its mouse disabled shuts out its
    // children and a hidden node is passed over.
    hand.setAlpha(0);
    EXPECT_EQ(nameAt({200, 270}), "hand");
    scene.child("arm").setMouseEnabled(false);
    EXPECT_EQ(nameAt({200, 270}), "TestScene");
    knob.hide();
    EXPECT_NE(nameAt({400, 430}), "knob");
}

TEST_F(Stage, EventsBubbleAndAClickNeedsBothEndsOnTheNode) {
    std::string log;
    scene.onPress(hand, [&] { log += "hand "; });
    scene.onStage(Pointer::down,
                  [&](const stage::PointerEvent& press) { log += "stage:" + press.target.name() + " "; });
    scene.onClick(hand, [&] { log += "click "; });
    play.tap("hand");
    EXPECT_EQ(std::exchange(log, ""), "hand stage:hand click ");
    // The drag lets go 200 pixels from where it pressed, so the press handlers run again but no
    // click follows.
    play.drag("hand", 200, 0);
    EXPECT_EQ(log, "hand stage:hand ");
}

TEST_F(Stage, HandlersHaveIdentityAndOrder) {
    auto& witness = root.make<Witness>();
    witness.onPress(knob, &Witness::b);
    witness.onPress(knob, &Witness::a);
    witness.onPress(knob, &Witness::b);
    play.tap("knob");
    witness.offPress(knob, &Witness::b);
    play.tap("knob");
    witness.nextPress(knob, &Witness::b);
    play.tap("knob");
    EXPECT_EQ(witness.log, "baab");
}

TEST_F(Stage, AHandlerCanDestroyItsOwnViewAndNothingOfItRunsOn) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    scene.onPress(knob, [&] {
        scene.tween(hand, 0.1).x(0).onUpdate(count).then(count);
        // Root outlives the scene, so this tween can be stopped only through the destruction of
        // its target.
        root.tween(knob, 0.1).x(0).then(count);
        scene.after(0.1, count);
        scene.every(20, count);
        scene.onTick(count);
        scene.onStage(Pointer::up, count);
        knob.startDrag();
        scene.destroy();
        // Calls made after destroy() in the same handler have to be harmless and must start
        // nothing.
        scene.after(0.1, count);
        knob.hide();
    });
    scene.onPress(knob, count);
    scene.onPress(scene, count);
    play.drag("knob", 30, 0);
    play.wait(1);
    EXPECT_EQ(runs, 0);
    EXPECT_THAT(root.children(), IsEmpty());
}

TEST_F(Stage, ADragKeepsItsOffsetWithinARectangleThatMayReachBackwards) {
    // The negative width lets x range from 100 to 400, and the height of 0 pins y at 450. Grabbed
    // at 410, the knob trails the pointer by 10: pointer 300 gives 290, 20 gives 10 and is clamped
    // to 100, 700 gives 690 and is clamped to 400.
    scene.onPress(knob, [&] { knob.startDrag({400, 450, -300, 0}); });
    scene.onStage(Pointer::up, [&] { knob.stopDrag(); });
    play.down({410, 440});
    for (const auto& [pointer, x] : {std::pair{300.0, 290.0}, {20, 100}, {700, 400}, {250.4, 240}}) {
        play.move({pointer, 600});
        EXPECT_EQ(knob.position(), (Point{x, 450}));
    }
    play.release();
    play.move({100, 100});
    EXPECT_EQ(knob.x(), 240);
}

TEST_F(Stage, RotationAndAlphaReadBackInTheirRanges) {
    // Angles fold into -180 to 180, with both ends kept as written: 288 - 360 = -72 and -190 + 360
    // = 170.
    for (const auto& [written, read] : {std::pair{288, -72}, {180, 180}, {-180, -180}, {-190, 170}, {720, 0}}) {
        knob.setRotation(written);
        EXPECT_EQ(knob.rotation(), read);
    }
    knob.setAlpha(0.01);
    // Alpha is kept in steps of 1/256, rounded down: 0.01 * 256 = 2.56 becomes 2.
    EXPECT_EQ(knob.alpha(), 2.0 / 256);
}

TEST_F(Stage, ClipsLoopMoveTheirKeysAndClampTheirFrames) {
    play.ticks(3);
    EXPECT_EQ(lamp.child("moth").x(), 70);
    lamp.removeFromParent();
    play.ticks(8);
    // Eleven ticks from frame 1 lead to 12, which wraps to 2 in a clip of 10 frames.
    EXPECT_EQ(lamp.currentFrame(), 2) << "also off the display";
    lamp.gotoAndStop(99);
    play.ticks(3);
    EXPECT_EQ(lamp.currentFrame(), 10);
    lamp.gotoAndStop(0);
    EXPECT_EQ(lamp.currentFrame(), 1);
}

TEST_F(Stage, TweensFollowTheirEasingToAnExactEnd) {
    const struct {
        Ease ease;
        double atAQuarter;
    } curves[] = {{Ease::linear, 0.25},          {Ease::quadIn, 0.0625},     {Ease::quadOut, 0.4375},
                  {Ease::quadInOut, 0.125},      {Ease::strongIn, 0.000977}, {Ease::strongOut, 0.762695},
                  {Ease::strongInOut, 0.015625}, {Ease::backIn, -0.064137},  {Ease::backOut, 0.817410}};
    for (const auto& [ease, atAQuarter] : curves) {
        knob.setX(0);
        knob.setRotation(0);
        // After the delay, 0.75 seconds is a quarter of the way in, so quadIn gives 0.25 * 0.25 =
        // 0.0625. The end is compared exactly: it must be 0.3 itself, not a near sum of steps.
        scene.tween(knob, 1).x(0.3).rotation(288).ease(ease).delay(0.5);
        play.wait(0.75);
        EXPECT_NEAR(knob.x() / 0.3, atAQuarter, 1e-5);
        play.wait(0.75);
        EXPECT_EQ(knob.x(), 0.3);
        EXPECT_EQ(knob.rotation(), -72);
    }
}

TEST_F(Stage, ANewTweenTakesOverOnlyItsOwnProperties) {
    auto& witness = root.make<Witness>();
    witness.tween(knob, 1).x(0).y(0).then(&Witness::a);
    witness.tween(knob, 0.1).alpha(0).delay(2);
    play.wait(0.5);
    witness.tween(knob, 0.1).x(900).alpha(0.5).then(&Witness::b);
    play.wait(1);
    EXPECT_EQ(knob.position(), (Point{900, 0}));
    EXPECT_EQ(knob.alpha(), 0.5);
    // Having lost x, the first tween still brings y to 0 but no longer runs its own callback.
    EXPECT_EQ(witness.log, "b");
    play.wait(1);
    EXPECT_EQ(knob.alpha(), 0) << "a tween that was still waiting is not replaced";

    witness.tween(knob, 1).x(0).then(&Witness::a);
    stage::killTweensOf(knob);
    play.wait(2);
    EXPECT_EQ(knob.x(), 900);
    EXPECT_EQ(witness.log, "b");
}

TEST_F(Stage, CallsAndTimersCountTicks) {
    auto& witness = root.make<Witness>();
    witness.every(200, &Witness::a);
    witness.after(0.5, &Witness::b);
    // Half a second is 30 ticks and 200 milliseconds are 12, so within 29 ticks a runs at 12 and
    // 24, and b comes with the thirtieth.
    play.ticks(29);
    EXPECT_EQ(witness.log, "aa");
    play.ticks(1);
    witness.cancel(&Witness::a);
    play.wait(2);
    EXPECT_EQ(witness.log, "aab");
}

TEST_F(Stage, TextWrapsAndThenShrinksToFit) {
    auto& field = scene.child<stage::TextField>("tb");
    const double oneLine = field.textHeight();
    field.setText("Zwölf Boxkämpfer jagen Viktor");
    EXPECT_EQ(field.textHeight(), 2 * oneLine);
    // Wrapping is tried first; the scale stays 1 until the text is too long for that.
    EXPECT_EQ(field.fit(), 1);
    field.setText("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich");
    EXPECT_LT(field.fit(), 1);
    EXPECT_LE(field.textWidth(), 300);
}

TEST(Curve, PassesSmoothlyThroughItsPoints) {
    const std::vector<Point> points{{0, 0}, {90, 60}, {180, -30}, {270, 0}};
    const auto segments = stage::curveThrough(points);
    // Each span between two points is made of two segments, so those with an odd index end on a
    // given point.
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_EQ(segments[2 * i - 1].end, points[i]);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Point joint = segments[i - 1].end;
        EXPECT_NEAR((joint - segments[i - 1].control).angle(), (segments[i].control - joint).angle(), 1e-9);
    }
}

TEST(MissingContent, IsReportedAndStoodInFor) {
    // A plain driver is used because Player fails on destruction if anything is missing, which is
    // what this test provokes.
    playtest::Driver play({.start = Options::Start::nothing, .package = fixturePackage()});
    play.stage().root().add<stage::Clip>("TestScene").child("nose").gotoAndStop(2);
    play.stage().root().add<stage::Clip>("Nowhere");
    EXPECT_THAT(play.stage().missing(), ElementsAre("the part nose of TestScene", "the asset Nowhere"));
}

}  // namespace
}  // namespace test
