/*
 * Runs the decorative effects tick by tick on a player that starts no game, and checks what can be
 * seen of them: places, frames, visibility and the number of particles. Most courses are random,
 * so the tests repeat them and compare with ranges instead of single values. A pause is tested by
 * recording the places, letting time pass and comparing them again. The effects are added to one
 * scene node, which each test gets afresh.
 */
#include <map>
#include <set>

#include "Decorations.h"
#include "stage/Stage.h"
#include "support/Player.h"
#include "tessark/effects/SparkleManager.h"
#include "tessark/effects/dust/Dust.h"
#include "tessark/effects/leaves/Leaf.h"
#include "tessark/effects/leaves6/Leaf6.h"
#include "tessark/effects/papers/Paper.h"
#include "tessark/effects/rain/Rain.h"
#include "tessark/effects/smoke/SmokeEffect.h"
#include "tessark/effects/smoke15/SmokeEffect15.h"
#include "tessark/effects/smoke8/SmokeEffect8.h"
#include "tessark/effects/starfield/StarField.h"

namespace test {
namespace {

using namespace tessark;
using stage::Clip;
using stage::Layout;
using stage::Node;

auto within(double low, double high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

std::vector<Point> placesOf(const Node& holder) {
    std::vector<Point> places;
    for (const Node* particle : holder.children()) places.push_back(particle->position());
    return places;
}

class Effects : public testing::Test {
protected:
    /// Lets time pass until something holds, and gives the ticks that it took.
    int ticksUntil(auto done) {
        // The condition is tested before the first tick, so 0 means that it held already. After
        // 5000 ticks the wait gives up, and the callers' ranges then fail instead of the test
        // hanging.
        int ticks = 0;
        for (; !done() && ticks < 5000; ++ticks) play.ticks(1);
        return ticks;
    }

    const Layout flyerArt{.pose = {.position = {-40, 100}}, .children = {{.name = "shape", .frames = 6}}};
    const Layout shortClip{.frames = 20}, flyArt{.frames = 200}, spiderArt{.frames = 1200};
    Player play{Options{.start = Options::Start::nothing}};
    Node& scene = play.stage().root().add<Node>();
};

// A flyer has made its first step by the tick on which it appears. Its distance from the starting
// pose is therefore its speed, its rotation is one tick's turn, and the flight has one tick less
// to go. Ten cycles from the same pose show that it starts over there.
TEST_F(Effects, FlyersWaitFlyTheirKindOfCourseAndStartOver) {
    const struct {
        std::function<Flyer&()> make;
        double slowest, fastest, leastAngle, mostAngle;
        int flight;
    } kinds[] = {
        {[&]() -> Flyer& { return scene.add<Leaf>(flyerArt); }, 2, 5, 1.8, 18, 600},
        {[&]() -> Flyer& { return scene.add<Leaf6>(flyerArt); }, 2, 5, 0, 90, 600},
        {[&]() -> Flyer& { return scene.add<Paper>(flyerArt); }, 6, 12, 1.8, 18, 300},
    };
    for (const auto& kind : kinds) {
        Flyer& flyer = kind.make();
        for (int cycle = 0; cycle < 10; ++cycle) {
            EXPECT_THAT(ticksUntil([&] { return flyer.visible(); }), within(31, 230));
            const Point step = flyer.position() - flyerArt.pose.position;
            EXPECT_THAT(step.length(), within(kind.slowest, kind.fastest));
            EXPECT_THAT(step.angle(), within(kind.leastAngle, kind.mostAngle));
            EXPECT_EQ(flyer.rotation(), 4);
            EXPECT_EQ(ticksUntil([&] { return !flyer.visible(); }), kind.flight - 1);
        }
    }
}

TEST_F(Effects, PapersHaveSixLooksAndTheOuterOnesAreRarer) {
    std::map<int, int> looks;
    for (int i = 0; i < 1000; ++i) ++looks[scene.add<Paper>(flyerArt).child("shape").currentFrame()];
    // The shares are those of an even draw from 1 to 6 that is rounded: the outer looks get half a
    // step each, a tenth of the papers, and the inner ones a fifth. The tolerance of 40 is about
    // three times the spread that chance gives 1000 papers.
    for (int look = 1; look <= 6; ++look) EXPECT_NEAR(looks[look], look == 1 || look == 6 ? 100 : 200, 40) << look;
}

TEST_F(Effects, APausedFlyerHidesAndGoesOnFromWhereItWas) {
    Flyer& flying = scene.add<Leaf>(flyerArt);
    // A leaf waits 230 ticks at most and flies for 600, so after 300 the first is surely in the
    // air. The second has just begun a wait of at least 31.
    play.ticks(300);
    Flyer& waiting = scene.add<Leaf>(flyerArt);
    const stage::Matrix pose = flying.matrix();

    pauseFlyers({&flying, &waiting}, true);
    // Longer than any wait, so the second leaf would be showing by the end if its count had gone
    // on.
    play.ticks(500);
    EXPECT_FALSE(flying.visible());
    pauseFlyers({&flying, &waiting}, false);
    EXPECT_TRUE(flying.visible() && !waiting.visible());
    EXPECT_EQ(flying.matrix(), pose);
    play.ticks(1);
    EXPECT_NE(flying.matrix(), pose);
}

TEST_F(Effects, SparklesPlayOnceEachAndAPauseHoldsTheCount) {
    Clip& sparkle = scene.add<SparkleClip>(shortClip);
    auto& manager = scene.make<SparkleManager>(std::vector{&sparkle});
    const auto playing = [&] { return sparkle.playing(); };
    ticksUntil(playing);
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(ticksUntil([&] { return !playing(); }), 20);
        play.ticks(70);
        manager.pause();
        play.ticks(300);
        EXPECT_EQ(sparkle.currentFrame(), 1);
        manager.pause(false);
        // The gap from start to start is 100 to 250 ticks. Of these, 20 for the clip and 70 after
        // it have passed before the pause, and the 300 paused ticks must not count.
        EXPECT_THAT(90 + ticksUntil(playing), within(100, 250));
    }
}

TEST_F(Effects, FliesAndSpidersStartAnywhereAndLoop) {
    std::set<int> starts;
    for (int i = 0; i < 20; ++i) starts.insert(scene.add<FlyClip>(flyArt).currentFrame());
    EXPECT_GT(starts.size(), 10u);
    EXPECT_LE(*starts.rbegin(), 175);

    Clip& fly = scene.add<FlyClip>(flyArt);
    // The fly's clip has 200 frames, but its loop ends at 179 and goes on from 2 without a new
    // random start. The spider plays to its last frame and then draws a new one.
    ticksUntil([&] { return fly.currentFrame() == 179; });
    play.ticks(1);
    EXPECT_EQ(fly.currentFrame(), 2);

    Clip& spider = scene.add<SpiderClip>(spiderArt);
    std::set<int> restarts;
    for (int run = 0; run < 5; ++run) {
        ticksUntil([&] { return spider.currentFrame() == 1200; });
        play.ticks(1);
        restarts.insert(spider.currentFrame());
    }
    EXPECT_GT(restarts.size(), 3u);
    EXPECT_LT(*restarts.rbegin(), 1100);
}

// The most puffs follow from the rate and the life of a puff: 34 puffs at one every 3 ticks make
// about 100 ticks, and 67 make about 200.
TEST_F(Effects, EachSmokeHasItsRateAndCourseAndItsPuffsDie) {
    const struct {
        std::function<Smoke&()> make;
        int ticksBetween;
        double leastRise, mostRise, leastDrift, mostDrift;
        std::size_t mostPuffs;
    } kinds[] = {
        {[&]() -> Smoke& { return scene.add<SmokeEffect>(); }, 3, 0.5, 1.5, 0.76, 2.7, 34},
        {[&]() -> Smoke& { return scene.add<SmokeEffect8>(); }, 1, 2, 3, 0.76, 2.7, 100},
        {[&]() -> Smoke& { return scene.add<SmokeEffect15>(); }, 3, 0.8, 1.8, 0, 0, 67},
    };
    for (const auto& kind : kinds) {
        Smoke& smoke = kind.make();
        play.ticks(600);
        EXPECT_THAT(smoke.children().size(), within(5, kind.mostPuffs));

        int born = 0;
        for (int tick = 0; tick < 90; ++tick) {
            const Node& newest = *smoke.children().back();
            // A new puff is still at the origin, so its place one tick later is its speed. The
            // reference is read after that tick, when a puff that was almost faded may be gone;
            // such puffs are counted as born but not measured.
            const bool fresh = newest.position() == Point{}, lasts = newest.alpha() > 0.1;
            born += fresh;
            play.ticks(1);
            if (!fresh || !lasts) continue;
            EXPECT_THAT(-newest.y(), within(kind.leastRise, kind.mostRise));
            EXPECT_THAT(-newest.x(), within(kind.leastDrift, kind.mostDrift));
        }
        EXPECT_EQ(born, 90 / kind.ticksBetween);

        const auto places = placesOf(smoke);
        smoke.pause(true);
        play.ticks(120);
        EXPECT_EQ(placesOf(smoke), places);

        // The smoke has to run again for its puffs to age. Off the stage it makes no new ones, so
        // the last of them is gone within 200 ticks.
        smoke.pause(false);
        smoke.removeFromParent();
        play.ticks(200);
        EXPECT_THAT(smoke.children(), IsEmpty());
    }
}

TEST_F(Effects, DustTurnsBackAtItsBoundsAndHidesWhilePaused) {
    Dust& dust = scene.add<Dust>();
    const Node& motes = *dust.children().front();
    ASSERT_EQ(motes.children().size(), 150u);
    play.ticks(3000);

    int inside = 0;
    for (const Point place : placesOf(motes)) {
        // The motes may stray a fifth beyond the box of 200 by 300: 40 to the sides, 60 up and
        // down. After 3000 ticks, more than a third must still be inside it.
        EXPECT_THAT(place.x, within(-40, 240));
        EXPECT_THAT(place.y, within(-60, 360));
        inside += stage::Rect{0, 0, 200, 300}.contains(place);
    }
    EXPECT_GT(inside, 50);

    const auto places = placesOf(motes);
    dust.pause(true);
    play.ticks(10);
    EXPECT_FALSE(dust.visible());
    EXPECT_EQ(placesOf(motes), places);
}

// Drops are reused: each keeps its index among the children, and a jump up by more than 700 marks
// one that has left at the bottom and come in again. The range of entries reaches 100 further on
// the side the wind comes from, 1300 for rain to the left and -100 for rain to the right. Both
// ends must be reached to within 40.
TEST_F(Effects, RainBlowsOneWayAndComesInAgainUpwind) {
    const struct {
        const char* dir;
        double wind, leftmost, rightmost;
    } cases[] = {{"left", -5, 0, 1300}, {"right", 5, -100, 1200}};
    for (const auto& c : cases) {
        Rain& rain = scene.add<Rain>();
        rain.init(30, 50, 5, 1200, 750, c.dir);
        std::set<double> entries;
        for (int tick = 0; tick < 400; ++tick) {
            const auto before = placesOf(rain);
            play.ticks(1);
            for (std::size_t i = 0; i < before.size(); ++i) {
                const Point place = rain.children()[i]->position(), way = place - before[i];
                if (way.y < -700) {
                    entries.insert(place.x);
                } else {
                    ASSERT_NEAR(way.x, c.wind, 1e-9);
                    ASSERT_THAT(way.y, within(0, 50));
                }
            }
        }
        ASSERT_THAT(entries, Not(IsEmpty()));
        EXPECT_THAT(*entries.begin(), within(c.leftmost, c.leftmost + 40));
        EXPECT_THAT(*entries.rbegin(), within(c.rightmost - 40, c.rightmost));

        const auto places = placesOf(rain);
        rain.pause();
        play.ticks(5);
        EXPECT_EQ(placesOf(rain), places);
    }
}

TEST_F(Effects, StarsComeOneATickStayInTheirBoxAndVanishWhenDisabled) {
    auto& field = scene.make<StarField>();
    field.createField(scene, -400, -210, 800, 430, 30);
    play.ticks(12);
    EXPECT_EQ(scene.children().size(), 12u);

    double farthest = 0;
    for (int tick = 0; tick < 400; ++tick) {
        play.ticks(1);
        for (const Point place : placesOf(scene)) {
            ASSERT_TRUE((stage::Rect{-400, -210, 800, 430}.contains(place)));
            farthest = std::max(farthest, place.length());
        }
    }
    // The box reaches no more than 220 up or down from the origin, so a star at 380 has travelled
    // nearly to its left or right side.
    EXPECT_GT(farthest, 380);
    EXPECT_EQ(scene.children().size(), 30u);

    // Disabling makes the stars invisible but leaves them in the scene; destroying the field takes
    // them out and clears the instance.
    StarField::_instance->disable();
    play.ticks(5);
    for (const Node* star : scene.children()) EXPECT_EQ(star->alpha(), 0);
    field.destroy();
    play.ticks(1);
    EXPECT_THAT(scene.children(), IsEmpty());
    EXPECT_EQ(StarField::_instance, nullptr);
}

TEST_F(Effects, NoneTakesPresses) {
    scene.add<SmokeEffect8>();
    scene.add<Dust>();
    scene.add<Rain>().init(30, 50, 5, 200, 300, "left");
    scene.make<StarField>().createField(scene, 0, 0, 200, 300, 30);
    play.ticks(60);
    // With nothing else in the scene, any node found would be part of an effect. The grid begins
    // left of and above the origin, since smoke drifts that way.
    for (double x = -50; x < 200; x += 3) {
        for (double y = -100; y < 300; y += 3) ASSERT_EQ(scene.nodeAt({x, y}), nullptr);
    }
}

}  // namespace
}  // namespace test
