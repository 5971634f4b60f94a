/*
 * Plays the fifth level through simulated input and checks the scene, the items held, and the
 * sounds and loops playing. The helpers follow the order in which the machinery depends on itself:
 * the knobs bring the power, with power the pulled levers stay on, and both levers together start
 * the cooling. The crane and the hatch are worked after that. The separate tests try values on
 * either side of a limit, and check that steps already under way carry on correctly when the
 * player leaves a view or opens the options.
 */
#include "support/Walkthrough.h"
#include "tessark/rooms/room5/KnobRules.h"

namespace test {
namespace {

using tessark::room5::BANDS;
using tessark::room5::KnobAngle;

constexpr Point COIN_SPOT{593, 182};
constexpr Point OIL_SPOT{589, 480};

// Ends inside view 1 with the locker open but dark, so the caller can use the flashlight on
// box_btn straight away. The clippers have to be fetched from view 2 first, as both coils are cut
// with them.
void openLocker(Player& play) {
    play.open(2);
    play.tap("box_btn");
    play.wait(0.7);
    play.look("chest-open");
    play.tap("box_btn");
    play.tap("box_btn");
    play.back();
    play.open(1);
    play.use("Room5Clippers", "coil1_btn");
    play.look("coil-cut");
    play.use("Room5Clippers", "coil2_btn");
    play.tap("box_btn");
    play.look("locker-dark");
}

// Drags by the difference between the target and the mask's present position, so it works from
// wherever the light was left. From the coin to the oil that is -4 across and 298 down.
void shineOn(Player& play, Point spot) {
    const Point way = spot - play.get("flashlight_mask").position();
    play.drag("box_btn", way.x, way.y);
}

void drawBolt(Player& play) {
    play.tap("lock_btn");
    play.grabRim("lever_btn");
    play.circle("lever_btn", 80);
    play.release();
}

/// Leads a knob round by its pointer, and keeps hold of it.
void leadKnob(Player& play, const std::string& name, double travel) {
    const stage::Node& knob = play.get(name);
    // Gives the pixel at which the knob's pointer would lie for a travel. Travel 0 points at 150
    // degrees, so a travel of 70 points at 220.
    const auto towards = [&](double angle, double radius = 80) {
        return play.pixelOf(knob.position() + stage::Matrix::rotation(angle + 150) * Point{radius, 0});
    };
    const double start = KnobAngle{knob.rotation()}.travel();
    play.down(towards(start));
    // Forty small moves keep the direction clear even when the sweep is longer than half a turn:
    // from 245 to -90 is 335 degrees, but only about 8 per move. The second loop keeps the angle
    // and steps outwards to radius 160, which gives the knob moves in which to close the gap.
    for (int step = 1; step <= 40; ++step) play.move(towards(std::lerp(start, travel, step / 40.0)));
    for (int step = 1; step <= 40; ++step) play.move(towards(travel, 80 + 2 * step));  // it lags, and catches up
}

void setKnob(Player& play, const std::string& name, double travel) {
    leadKnob(play, name, travel);
    play.release();
}

/// From the machine's closeup to the moment at which the last knob is let go.
void setKnobs(Player& play) {
    drawBolt(play);
    play.wait(0.6);
    play.look("door-open");
    play.tap("lock_btn");
    play.look("knobs");
    setKnob(play, "s1", 220);
    setKnob(play, "s2", 70);
    setKnob(play, "s3", 170);
}

// Starts in the machine's closeup and ends back in the scene. The wait of 2.3 seconds covers the
// delay between letting go of the last knob and the power coming on; levers pulled before that
// fall back.
void fixCooling(Player& play) {
    setKnobs(play);
    play.wait(2.3);
    play.look("powered");
    play.back();
    play.tap("controls_btn");
    play.tap("lever1_btn");
    play.look("one-fan");
    play.tap("lever2_btn");
    play.back();
    play.look("cooled");
    play.back();
}

void leave(Player& play) {
    play.open(3);
    play.tap("exit_btn");
    play.tap("exit_btn");
    play.look("hatch-open");
    play.tap("exit_btn");
}

const Walkthrough walkthrough(5, [](Player& play) {
    EXPECT_TRUE(play.shown("Room5.hatch_red")) << "the scene's hatch lamp is lit like the lid's";
    play.open(3);
    play.tap("exit_btn");
    play.look("hint");
    play.backToScene();

    play.open(5);
    play.tap("brush_btn");
    play.tap("coin3_btn");
    play.look("cover-off");
    play.tap("coin3_btn");
    EXPECT_FALSE(play.shown("Room5.coin_cover") || play.shown("Room5.coin3"))
        << "the scene's fuse well is open and empty";
    play.back();

    openLocker(play);
    play.use("Room5Flashlight", "box_btn");
    shineOn(play, COIN_SPOT);
    play.look("light-on-coin");
    play.tap("box_btn");
    shineOn(play, OIL_SPOT);
    play.look("light-on-oil");
    play.tap("box_btn");
    play.back();

    play.open(4);
    play.tap("coin1_btn");
    play.tap("controls_btn");
    play.tap("lever1_btn");
    play.look("levers");
    EXPECT_FALSE(play.shown("ControlsCloseup.switch1_off")) << "a pulled lever shows it, power or none";
    play.back();
    play.use("Room5Oil", "hint_btn");
    play.wait(0.5);
    play.look("oiled");
    play.use("Room5Brush", "hint_btn");
    play.wait(0.5);
    play.look("clue");
    fixCooling(play);

    play.open(5);
    play.drag("drag_btn", 0, 150);
    play.wait(12.1);
    play.look("lowered");
    play.back();
    play.open(3);
    // The hatch view shows the locker and the boiler as the other views left them.
    for (const char* gone : {"box_closed", "coil1", "coil2", "coin1", "locker_red"}) {
        EXPECT_FALSE(play.shown(std::string("CloseupRoom5_3.") + gone)) << gone;
    }
    EXPECT_TRUE(play.shown("CloseupRoom5_3.box_open"));
    EXPECT_TRUE(play.shown("CloseupRoom5_3.red_light_off"));
    EXPECT_FALSE(play.shown("Room5.hatch_red")) << "the scene's hatch lamp goes out with the lid's";
    play.back();
    leave(play);
});

TEST(Level5, KnobBandsIncludeTheirEnds) {
    // Knobs count from 0 here, while the nodes s1 to s3 count from 1. The third band crosses the
    // half turn: it runs from 125 up to 180 and on from -180 to -150, so a plain comparison of
    // lowest and highest would reject all of it.
    const struct {
        int knob;
        double rotation;
        bool holds;
    } cases[] = {{0, -160.1, false}, {0, -160, true}, {0, -115, true},   {0, -114.9, false}, {1, 34.9, false},
                 {1, 35, true},      {1, 105, true},  {1, 105.1, false}, {2, 124.9, false},  {2, 125, true},
                 {2, -180, true},    {2, -150, true}, {2, -149.9, false}};
    for (const auto& [knob, rotation, holds] : cases) EXPECT_EQ(BANDS[knob].holds({rotation}), holds) << rotation;
}

TEST(Level5, KnobsStopAtBothEndsAndComeBack) {
    Player play(5);
    play.open(4);
    drawBolt(play);
    play.wait(0.6);
    play.tap("lock_btn");
    const stage::Node& knob = play.get("s1");
    const stage::Node& arrow = play.get("a1");
    for (int i = 0; i < 3; ++i) {
        const KnobAngle start{play.get("s" + std::to_string(i + 1)).rotation()};
        EXPECT_FALSE(BANDS[i].holds(start));
        EXPECT_NEAR(play.get("a" + std::to_string(i + 1)).rotation(), start.needle(), 0.01);
    }

    // Each pull starts where the last one stopped. Led to 340 the knob stays at 245, led to -90 it
    // stays at 0, and 100 is reached as asked. The gauge then reads 120 less than the travel, so
    // 125, -120 and -20.
    for (const auto& [pulledTo, stop] : {std::pair{340, 245}, {-90, 0}, {100, 100}}) {
        const double reading = arrow.rotation();
        leadKnob(play, "s1", pulledTo);
        EXPECT_NEAR(KnobAngle{knob.rotation()}.travel(), stop, 6);
        EXPECT_EQ(arrow.rotation(), reading) << "the gauge waits for the release";
        play.release();
        play.wait(0.6);
        EXPECT_NEAR(arrow.rotation(), stop - 120, 6);
    }
}

TEST(Level5, SpotTakesOnlyWhatItIsLeftOn) {
    Player play(5);
    openLocker(play);
    play.use("Room5Flashlight", "box_btn");

    // The flags describe the state after each try, not what that try takes, because the tries
    // share one player. The two misses come first, one pixel outside the reach of each spot. The
    // third try takes the oil, the fourth the coin, and with both gone the flashlight is used up.
    const struct {
        Point spot;
        bool coin, oil;
    } tries[] = {{COIN_SPOT + Point{0, 65}, false, false},
                 {OIL_SPOT - Point{55, 0}, false, false},
                 {OIL_SPOT - Point{54, 0}, false, true},
                 {COIN_SPOT + Point{0, 64}, true, true}};
    for (const auto& [spot, coin, oil] : tries) {
        shineOn(play, spot);
        play.tap("box_btn");
        EXPECT_EQ(play.get("box_contents.coin2").visible(), !coin);
        EXPECT_EQ(play.holds("Room5Oil"), oil);
        EXPECT_EQ(play.holds("Room5Flashlight"), !(coin && oil));
        EXPECT_EQ(play.shown("beam"), !(coin && oil));
    }
}

TEST(Level5, LightGoesOutOnDeselectingAndOnBack) {
    Player play(5);
    openLocker(play);
    play.use("Room5Flashlight", "box_btn");
    shineOn(play, {400, 400});
    // Choosing the item already in use deselects it, which puts the light out.
    play.item("Room5Flashlight");
    EXPECT_FALSE(play.shown("box_contents"));

    play.use("Room5Flashlight", "box_btn");
    EXPECT_TRUE(play.shown("box_contents"));
    play.back();
    play.open(1);
    EXPECT_FALSE(play.shown("box_contents"));
    EXPECT_EQ(play.get("flashlight_mask").position(), (Point{400, 400}));
}

TEST(Level5, FallBackSparesOnlyALeverThatIsOnForGood) {
    Player play(5);
    play.open(4);
    setKnobs(play);
    play.back();
    play.tap("controls_btn");
    play.wait(1.1);
    // Without power a pulled lever falls back after a while. These two are pulled late enough that
    // the power arrives before they drop.
    play.tap("lever1_btn");
    play.tap("lever2_btn");
    ASSERT_THAT(play.loops(), IsEmpty()) << "no power yet";

    play.waitUntil([&] { return play.shown("green_gloss"); });
    ASSERT_FALSE(play.shown("switch2_off")) << "both are about to fall back";
    // Pulled again under power, the first lever is on for good, and its earlier fall must not take
    // it along. The second is left alone and drops.
    play.tap("lever1_btn");
    play.wait(1);
    EXPECT_FALSE(play.shown("switch1_off"));
    EXPECT_TRUE(play.shown("switch2_off"));
    EXPECT_FALSE(play.get("cooling_on").visible());

    // A running fan turns 8 degrees per tick. The difference is wrapped because the rotation may
    // pass the half turn within that tick.
    const double fan1 = play.get("fan1").rotation(), fan2 = play.get("fan2").rotation();
    play.ticks(1);
    EXPECT_NEAR(stage::wrapDegrees(play.get("fan1").rotation() - fan1), 8, 1e-6);
    EXPECT_EQ(play.get("fan2").rotation(), fan2);

    play.tap("lever2_btn");
    EXPECT_TRUE(play.get("cooling_on").visible());
}

TEST(Level5, NoLoopOutlivesTheLevelThoughTheCraneStillRuns) {
    Player play(5);
    play.open(4);
    fixCooling(play);
    play.lookAtOptions(1);
    EXPECT_THAT(play.loops(), ElementsAre("MachineEngine"));

    play.open(5);
    // A pull of 90 is not enough and the lever returns to 410, while 91 starts the crane.
    play.drag("drag_btn", 0, 90);
    play.wait(0.6);
    EXPECT_EQ(play.get("CloseupRoom5_5.lever").y(), 410);
    play.drag("drag_btn", 0, 91);
    play.back();
    EXPECT_THAT(play.loops(), testing::UnorderedElementsAre("MachineEngine", "Elevator"));

    leave(play);
    EXPECT_THAT(play.loops(), IsEmpty());
    play.expectCompleted(5, 0);
}

TEST(Level5, ForgivesAnImpatientPlayer) {
    Player play(5);

    // Out of turn, the crane, the hatch and the brush do nothing.
    play.open(5);
    play.tap("brush_btn");
    play.drag("drag_btn", 0, 200);
    EXPECT_EQ(play.get("CloseupRoom5_5.lever").y(), 410);
    play.back();
    play.open(3);
    for (int press = 0; press < 3; ++press) play.tap("exit_btn");
    EXPECT_THAT(play.sounds(), Contains("ButtonNoWork").Times(2));
    play.back();
    EXPECT_EQ(play.status().closeup, 2) << "the hint closes first";
    play.back();
    play.open(4);
    play.use("Room5Brush", "hint_btn");
    EXPECT_TRUE(play.holds("Room5Brush"));

    // The door opens once, and the machine starts once, behind the player's back.
    drawBolt(play);
    play.tap("lever_btn");
    play.back();
    play.lookAtOptions(1);
    play.tap("lock_btn");
    setKnob(play, "s1", 220);
    setKnob(play, "s2", 70);
    setKnob(play, "s3", 170);
    // Touching a knob after all three are set must not start the machine again, which the single
    // PowerOn below confirms.
    play.tap("s2");
    play.backToScene();
    play.lookAtOptions(2);
    EXPECT_THAT(play.sounds(), testing::AllOf(Contains("DoorSciFi").Times(1), Contains("PowerOn").Times(1)));

    play.open(4);
    play.tap("controls_btn");
    for (const char* lever : {"lever2_btn", "lever2_btn", "lever1_btn", "lever1_btn"}) play.tap(lever);
    play.backToScene();

    // The lever is caught on its way back.
    play.open(5);
    play.drag("drag_btn", 0, 40);
    play.drag("drag_btn", 0, 150);
    // The crane is already running by now, so this further pull has to change nothing.
    play.drag("drag_btn", 0, 150);
    play.lookAtOptions(12.5);
    EXPECT_THAT(play.loops(), ElementsAre("MachineEngine"));
    EXPECT_EQ(play.get("submarine").y(), 210);
    play.back();
    leave(play);
    play.expectCompleted(5, 0);
}

}  // namespace
}  // namespace test
