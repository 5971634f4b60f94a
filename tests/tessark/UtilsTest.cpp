/*
 * Tests the random range, the turning of pictures and the fades. The first two need no game, but
 * they run on a Player's empty stage.
 */
#include "tessark/Utils.h"

#include <set>

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "support/Player.h"
#include "tessark/Animation.h"

namespace test {
namespace {

using stage::Picture;
using tessark::Animation;
using tessark::Utils;

const Options EMPTY_STAGE{.start = Options::Start::nothing};

TEST(Utils, RandRangeReachesBothBoundsAndNoFurther) {
    const Player play(EMPTY_STAGE);
    std::set<double> drawn;
    // Sorted and without duplicates, 200 draws leave exactly the four whole numbers, unless one of
    // them is never drawn, which is next to impossible.
    for (int i = 0; i < 200; ++i) drawn.insert(Utils::randRange(3, 6));
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5, 6));
}

TEST(Utils, AQuarterTurnTakesTheLeftEndOfAPictureToTheTop) {
    const Player play(EMPTY_STAGE);
    Picture end(20, 40), strip(100, 40);
    end.fill(0xffffff);
    // Fills 20 of the strip's 100 columns. Turned, they are the rows 0 to 19 of a 40x100 picture,
    // so y = 10 is opaque and y = 90 clear.
    strip.copyPixels(end, end.rect());

    const Picture turned = Utils::rotateBitmapData(strip, 90);
    EXPECT_EQ(turned.rect(), (stage::Rect{0, 0, 40, 100}));
    EXPECT_EQ(turned.alphaAt(20, 10), 255);
    EXPECT_EQ(turned.alphaAt(20, 90), 0);
}

TEST(Animation, AFadeReplacesTheOneBeforeAndItsSoundComesHalfWay) {
    Player play;
    auto& item = play.stage().root().add<stage::Node>();
    item.hide();
    play.sounds();

    Animation::fadeIn(item, "Paper");
    EXPECT_TRUE(item.visible());
    EXPECT_EQ(item.alpha(), 0);
    play.ticks(5);
    EXPECT_THAT(play.sounds(), IsEmpty());
    play.ticks(1);
    EXPECT_THAT(play.sounds(), ElementsAre("Paper"));
    // Six ticks are half of the fade. It starts fast and slows down: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(item.alpha(), 0.75);

    Animation::fadeOut(item);
    play.ticks(12);
    // Fading out ends at alpha 0 but does not hide the node.
    EXPECT_TRUE(item.visible());
    EXPECT_EQ(item.alpha(), 0);
}

}  // namespace
}  // namespace test
