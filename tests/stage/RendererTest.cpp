#include "stage/Renderer.h"

#include "Scene.h"
#include "platform/Desktop.h"
#include "stage/Picture.h"
#include "stage/Shape.h"

namespace test {
namespace {

using stage::Matrix;
using stage::Picture;

class Drawing : public Scene {
protected:
    Drawing() { lamp.stop(); }

    void expectColour(int x, int y, int rgb) {
        const platform::Pixels screen = play.renderer().screenshot();
        const std::uint8_t* pixel = &screen.rgba[std::size_t{4} * (y * screen.size.width + x)];
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixel[channel], rgb >> (16 - 8 * channel) & 255, 6) << "at " << x << ", " << y;
        }
    }

    /// How far what the window shows is from the frame painted whole by another renderer. The GPU rounds a product
    /// its own way, so pictures laid over each other in another order, or multiplied at another time, come to a step
    /// or two apart.
    int windowFrom(stage::Renderer& whole) {
        return farthestApart(play.video().read(*play.video().windowTarget()), whole.screenshot());
    }

    static constexpr int GROUND = 0x204060;
};

TEST_F(Drawing, ShowsTransformsMasksFramesAlphaAndShapes) {
    expectColour(200, 270, 0xff0000);
    expectColour(720, 150, 0x00ff00);
    expectColour(900, 150, GROUND);
    expectColour(600, 450, 0x0000ff);

    scene.child("spot").setX(900);
    lamp.gotoAndStop(5);
    knob.setAlpha(0.5);
    auto& shape = scene.add<stage::Shape>();
    shape.curve({500, 700}, stage::curveThrough({{500, 700}, {600, 600}, {700, 700}}), 6, 0x45920b);
    shape.fillRect({800, 600, 50, 50}, 0xc08000);
    expectColour(720, 150, GROUND);
    expectColour(900, 150, 0x00ff00);
    expectColour(600, 450, 0xff00ff);
    expectColour(410, 430, 0x8f9faf);
    expectColour(600, 600, 0x45920b);
    expectColour(820, 620, 0xc08000);
}

TEST_F(Drawing, RepaintsOnlyWhatChangedAndComesToTheSamePicture) {
    stage::Renderer& renderer = play.renderer();
    EXPECT_TRUE(renderer.render());
    play.wait(1);
    EXPECT_FALSE(renderer.render());

    knob.moveBy({-13, 0});
    EXPECT_TRUE(renderer.render());
    EXPECT_LT(renderer.cost().screens, 0.1);

    for (int step = 0; step < 40; ++step) {
        stage::Node& part = *scene.children()[static_cast<std::size_t>(stage::random() * 6)];
        part.moveBy({stage::random() * 80 - 40, stage::random() * 80 - 40});
        part.rotateBy(7);
        if (step % 3 == 0) part.raise();
        if (step % 7 == 0) part.setVisible(!part.visible());
        renderer.render();
    }
    const platform::Pixels patched = renderer.screenshot();
    renderer.invalidate();
    EXPECT_TRUE(renderer.screenshot().rgba == patched.rgba);
}

/// Red, green and blue alone: the window may keep no alpha.
std::vector<std::uint8_t> colours(const platform::Pixels& pixels) {
    std::vector<std::uint8_t> kept;
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        if (i % 4 != 3) kept.push_back(pixels.rgba[i]);
    }
    return kept;
}

/// A screen-sized picture, bare but for a square.
Picture sparse(int x, int y, int side) {
    platform::Pixels pixels{{1000, 750}, std::vector<std::uint8_t>(std::size_t{4} * 1000 * 750)};
    for (int row = y; row < y + side; ++row) {
        for (int column = x; column < x + side; ++column) {
            std::uint8_t* pixel = &pixels.rgba[std::size_t{4} * (row * 1000 + column)];
            pixel[0] = pixel[3] = 255;
        }
    }
    return Picture(std::move(pixels));
}

TEST_F(Drawing, KeepsTheStillBottomWhileSomethingMovesAndMendsItWhenThatChanges) {
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), play.video());
    const auto expectAsIfDrawnWhole = [&](const char* when) {
        renderer.render();
        const platform::Pixels patched = renderer.screenshot();
        fresh.invalidate();
        EXPECT_TRUE(fresh.screenshot().rgba == patched.rgba) << when;
    };
    for (int wash = 0; wash < 8; ++wash) {
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    }
    stage::Bitmap& flyer = root.add<stage::Bitmap>(sparse(500, 350, 300));
    renderer.render();

    // The square alone is repainted, over a copy of the scene and the washes below it.
    for (int step = 0; step < 4; ++step) {
        flyer.moveBy({-7, -5});
        renderer.render();
    }
    EXPECT_LT(renderer.cost().draws, 8);
    expectAsIfDrawnWhole("while the square flies");

    // Under it, a small change is mended in the copy, and a large one has the frame painted from the bottom.
    knob.moveBy({-13, 0});
    flyer.moveBy({-7, -5});
    expectAsIfDrawnWhole("after the knob moved under the flying square");
    for (int step = 0; step < 3; ++step) {
        scene.child("spot").moveBy({40, 10});
        lamp.gotoAndStop(step + 2);
        flyer.moveBy({-7, -5});
        expectAsIfDrawnWhole("while more moves under the square than in it");
    }
    flyer.raise();
    flyer.hide();
    expectAsIfDrawnWhole("after the square is gone");
}

TEST_F(Drawing, AFadeOverTheWholeScreenIsDrawnStraightIntoTheWindowAndTheKeptFrameCatchesUp) {
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), play.video());
    renderer.render();
    EXPECT_FALSE(renderer.cost().straight) << "the first frame is kept";

    auto& wash =
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    for (const double alpha : {0.3, 0.6, 0.9}) {
        wash.setAlpha(alpha);
        EXPECT_TRUE(renderer.render());
        EXPECT_TRUE(renderer.cost().straight) << "at alpha " << alpha;
        renderer.present();
        EXPECT_TRUE(colours(play.video().read(*play.video().windowTarget())) == colours(fresh.screenshot()))
            << "the window at alpha " << alpha;
    }
    EXPECT_FALSE(renderer.render()) << "a still screen draws nothing, though the kept frame is behind";
    EXPECT_TRUE(renderer.screenshot().rgba == fresh.screenshot().rgba);

    wash.setAlpha(0.5);
    renderer.render();
    knob.moveBy({-13, 0});
    EXPECT_TRUE(renderer.render());
    EXPECT_FALSE(renderer.cost().straight);
    renderer.present();
    EXPECT_TRUE(renderer.screenshot().rgba == fresh.screenshot().rgba) << "after a small change";
}

TEST_F(Drawing, AFrameIsPaintedInTheWindowWherePaintingItThereCostsLessThanMendingTheKeptFrame) {
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), play.video());
    scene.hide();
    root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 255)}));
    stage::Bitmap& mover = root.add<stage::Bitmap>(sparse(0, 0, 600));
    stage::Bitmap& small = root.add<stage::Bitmap>(sparse(600, 400, 200));
    renderer.render();

    // Half the screen changes over a bare ground: painting it in the window, whole or over a copy of the kept frame,
    // costs less than mending half of the kept frame and then copying all of it into the window.
    for (int step = 0; step < 3; ++step) {
        mover.moveBy({20, 10});
        ASSERT_TRUE(renderer.render());
        EXPECT_TRUE(renderer.cost().straight || renderer.cost().overlaid) << "over the ground, frame " << step;
        renderer.present();
        EXPECT_TRUE(colours(play.video().read(*play.video().windowTarget())) == colours(fresh.screenshot()));
    }

    // Under eight washes the frame costs eight times as much to paint whole, and only a small square's way is painted.
    for (int wash = 0; wash < 8; ++wash) {
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    }
    renderer.render();
    renderer.present();
    for (int step = 0; step < 3; ++step) {
        small.moveBy({-20, -10});
        ASSERT_TRUE(renderer.render());
        EXPECT_FALSE(renderer.cost().straight) << "under the washes, frame " << step;
        renderer.present();
    }
    EXPECT_TRUE(renderer.screenshot().rgba == fresh.screenshot().rgba);
}

TEST_F(Drawing, ASmallChangeIsDrawnInTheWindowOverTheKeptFrameWhichCatchesUpOnceItsLagCostsMoreToRepaint) {
    platform::Video& video = play.video();
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), video);
    for (int wash = 0; wash < 8; ++wash) {
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    }
    stage::Bitmap& flyer = root.add<stage::Bitmap>(sparse(700, 500, 200));
    // Over it, two washes more: painting the frame whole would cost far more than the square's patches.
    for (int wash = 0; wash < 2; ++wash) {
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    }
    renderer.render();
    renderer.present();

    // Rocking in place, the square has the kept frame lag by that place alone, and it is left so. Once it has moved
    // under them twice, the washes over it are laid over it in one piece, wherever it is away from where the kept frame
    // has it.
    for (int step = 0; step < 6; ++step) {
        flyer.moveBy({step % 2 ? 12.0 : -12.0, 0});
        ASSERT_TRUE(renderer.render());
        EXPECT_TRUE(renderer.cost().overlaid) << "rocking, frame " << step;
        renderer.present();
        EXPECT_EQ(renderer.cost().keptTop, step >= 2 && step % 2 == 0) << "rocking, frame " << step;
        EXPECT_LE(windowFrom(fresh), 2) << "rocking, frame " << step;
    }

    // Flying off, it leaves a longer trail each frame, until the kept frame is mended: then only the frame's own
    // patches are painted again.
    int overlaid = 0;
    for (int step = 0; step < 14 && renderer.cost().overlaid; ++step) {
        flyer.moveBy({-20, -14});
        ASSERT_TRUE(renderer.render());
        overlaid += renderer.cost().overlaid;
        renderer.present();
        EXPECT_LE(windowFrom(fresh), 2) << "flying, frame " << step;
    }
    EXPECT_FALSE(renderer.cost().overlaid || renderer.cost().straight) << "the kept frame caught up";
    EXPECT_GT(overlaid, 2);
    flyer.moveBy({-20, -14});
    ASSERT_TRUE(renderer.render());
    EXPECT_TRUE(renderer.cost().overlaid);
    EXPECT_LT(renderer.cost().screens, 0.2);
    renderer.present();
    EXPECT_LE(windowFrom(fresh), 2);
    EXPECT_TRUE(renderer.screenshot().rgba == fresh.screenshot().rgba) << "the kept frame itself";
}

TEST_F(Drawing, WhatLiesStillOverWhatMovesIsLaidOverItInOnePieceAndSmallChangesInItAreMendedThere) {
    platform::Video& video = play.video();
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), video);
    const auto wash = [&] {
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    };
    for (int under = 0; under < 8; ++under) wash();
    stage::Bitmap& flyer = root.add<stage::Bitmap>(sparse(700, 500, 200));
    wash();
    wash();
    stage::Bitmap& speck = root.add<stage::Bitmap>(sparse(100, 100, 12));
    renderer.render();
    renderer.present();
    for (int step = 0; step < 6; ++step) {
        flyer.moveBy({step % 2 ? 12.0 : -12.0, 0});
        speck.moveBy({2, 0});
        ASSERT_TRUE(renderer.render());
        renderer.present();
        // The first two frames make the base and the top; painted anew, the top alone would take two screens.
        if (step >= 2) {
            EXPECT_TRUE(renderer.cost().keptTop) << "frame " << step;
            EXPECT_LT(renderer.cost().screens, 1) << "frame " << step;
        }
        EXPECT_LE(windowFrom(fresh), 2) << "frame " << step;
    }
}

TEST_F(Drawing, TheWindowIsMendedWithWhatItsBufferLacksOfTheFramesShownSince) {
    platform::Video& video = play.video();
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), video);
    const auto window = [&] { return colours(video.read(*video.windowTarget())); };

    // 0 stands for a driver that cannot say what its back buffer holds.
    for (const int age : {0, 1, 2, 3}) {
        platform::imitateBufferAge(video, age);
        renderer.invalidate();
        for (int step = 0; step < 9; ++step) {
            knob.moveBy({step % 4 < 2 ? -13.0 : 13.0, 0});
            if (step % 2) hand.moveBy({step % 4 < 2 ? 6.0 : -6.0, 4});
            if (step == 5) lamp.gotoAndStop(lamp.currentFrame() == 2 ? 1 : 2);
            ASSERT_TRUE(renderer.render()) << "age " << age << ", frame " << step;
            renderer.present();
            EXPECT_TRUE(window() == colours(fresh.screenshot())) << "age " << age << ", frame " << step;
        }
        if (age == 0) {
            EXPECT_TRUE(renderer.cost().overlaid)
                << "a window that has to be filled whole is drawn over the kept frame";
        } else {
            EXPECT_LT(renderer.cost().shown, 0.25) << "age " << age;
        }
    }

    // After a frame drawn straight into the window, or another texture shown there, the window is filled anew.
    platform::imitateBufferAge(video, 1);
    auto& wash =
        root.add<stage::Bitmap>(Picture(platform::Pixels{{1000, 750}, std::vector<std::uint8_t>(3000000, 24)}));
    wash.setAlpha(0.4);
    renderer.render();
    EXPECT_TRUE(renderer.cost().straight);
    renderer.present();
    const auto other = video.createTarget(video.pixelSize());
    for (const char* after : {"a straight frame", "another texture"}) {
        knob.moveBy({-13, 0});
        renderer.render();
        renderer.present();
        EXPECT_EQ(renderer.cost().shown, 1) << after;
        EXPECT_TRUE(window() == colours(fresh.screenshot())) << after;
        video.present(*other);
    }
    platform::imitateBufferAge(video, -1);
}

TEST_F(Drawing, ATintOfOneColourOverTheWholeFrameIsMultipliedIntoTheCopyOfTheStillBottomAndWhatMovesOverIt) {
    platform::Video& video = play.video();
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), video);
    stage::Clip& tint = scene.child("tint");
    stage::Bitmap& flyer = scene.add<stage::Bitmap>(sparse(150, 50, 650));
    tint.raise();
    renderer.render();
    for (int step = 1; step <= 6; ++step) {
        tint.setAlpha(0.15 * step);
        flyer.moveBy({-9, -5});
        ASSERT_TRUE(renderer.render());
        renderer.present();
        EXPECT_LE(windowFrom(fresh), 2) << "at alpha " << tint.alpha();
    }
    EXPECT_LT(renderer.cost().screens, 1.8) << "the copy of the bottom and the square";
}

TEST_F(Drawing, ABlackShadeWithAnOpeningDarkensTheCopyOfTheStillBottomWhereverItIsWhollyBlack) {
    platform::Video& video = play.video();
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), video);
    platform::Pixels shade{{1000, 750}, std::vector<std::uint8_t>(std::size_t{4} * 1000 * 750)};
    for (int row = 0; row < 750; ++row) {
        for (int column = 0; column < 1000; ++column) {
            const bool opening = row >= 300 && row < 450 && column >= 400 && column < 600;
            shade.rgba[std::size_t{4} * (row * 1000 + column) + 3] = opening ? 0 : 255;
        }
    }
    stage::Bitmap& dimmer = root.add<stage::Bitmap>(Picture(std::move(shade)));
    renderer.render();
    for (int step = 1; step <= 6; ++step) {
        dimmer.setAlpha(0.1 * step);
        ASSERT_TRUE(renderer.render());
        renderer.present();
        EXPECT_LE(windowFrom(fresh), 2) << "at alpha " << dimmer.alpha();
    }
    EXPECT_LT(renderer.cost().screens, 1.5) << "the shade is painted round its opening only";
}

TEST_F(Drawing, WhatMovesUnderTheOpaquePartOfAStillPictureIsHidden) {
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), play.video());
    stage::Bitmap& flyer = root.add<stage::Bitmap>(sparse(400, 300, 60));
    stage::Bitmap& cover = root.add<stage::Bitmap>(sparse(300, 200, 300));
    renderer.render();
    flyer.moveBy({30, 20});
    EXPECT_FALSE(renderer.render());

    // Seen through the cover once that is no longer opaque, and coming out from under it.
    for (const double alpha : {0.5, 1.0}) {
        cover.setAlpha(alpha);
        renderer.render();
        flyer.moveBy({alpha * 150, -20});
        renderer.render();
        const platform::Pixels patched = renderer.screenshot();
        EXPECT_TRUE(fresh.screenshot().rgba == patched.rgba) << "at alpha " << alpha;
    }
    // Nor does what moves hide itself.
    cover.moveBy({100, 50});
    const platform::Pixels patched = renderer.screenshot();
    EXPECT_TRUE(fresh.screenshot().rgba == patched.rgba) << "after the cover moved";
}

TEST_F(Drawing, WhatMovesUnderAnOpaqueViewCostsNoFrame) {
    root.add<stage::Clip>("TestScene").child("lamp").stop();
    play.renderer().render();
    knob.moveBy({50, 0});
    EXPECT_FALSE(play.renderer().render());
}

TEST_F(Drawing, APictureKeepsWhatWasDrawnIntoIt) {
    Picture miniature(100, 75);
    miniature.draw(scene, Matrix::scaling(0.1, 0.1));
    Picture block(60, 60);
    block.copyPixels(Picture("TestScene"), {690, 120, 30, 30}, {10, 10});
    Picture swapped = block;
    swapped.applyColourMatrix({{{0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 64}, {0, 0, 0, 1, 0}}});
    scene.child("secret").hide();

    root.add<stage::Bitmap>(miniature).moveTo({800, 600});
    root.add<stage::Bitmap>(block).moveTo({800, 300});
    root.add<stage::Bitmap>(swapped).moveTo({900, 300});
    expectColour(872, 615, 0x00ff00);
    expectColour(830, 330, 0x00ff00);
    expectColour(845, 330, GROUND);
    expectColour(930, 330, 0xff0040);
    EXPECT_EQ(block.visibleBounds(), (stage::Rect{10, 10, 30, 30}));
}

TEST_F(Drawing, MaskedDrawsThatLieApartShareACompositeAndThoseThatOverlapDoNot) {
    stage::Renderer& renderer = play.renderer();
    stage::Renderer fresh(play.stage(), play.video());
    renderer.render();
    const std::size_t before = renderer.pictureBytes();

    // What moves under them has them repainted.
    auto& left = root.add<stage::Shape>();
    left.fillRect({200, 355, 10, 10}, 0xffff00);
    auto& right = root.add<stage::Shape>();
    right.fillRect({600, 355, 10, 10}, 0xffff00);

    // Panes seen only through two bars, a narrow one over a wide one, with a gap between.
    const auto window = [&](stage::Rect pane, std::uint32_t colour) {
        auto& glass = root.add<stage::Shape>();
        glass.fillRect(pane, colour);
        auto& bars = root.add<stage::Shape>();
        bars.fillRect({pane.x + 10, pane.y + 10, pane.width - 20, 20}, 0xffffff);
        bars.fillRect({pane.x + 10, pane.y + 50, pane.width - 20, pane.height - 60}, 0xffffff);
        glass.setMask(&bars);
    };
    for (int i = 0; i < 4; ++i) window({100.0 + 150 * i, 640, 100, 100}, 0x30a000 + 0x40 * i);
    window({100, 300, 600, 100}, 0xc00000);
    window({150, 320, 600, 100}, 0x0000c0);
    renderer.render();
    EXPECT_LT(renderer.pictureBytes(), before + std::size_t{8} * 1000 * 750) << "one more, for the pair that overlaps";

    // Two patches far apart, each across both of the pair, are painted from the same composites.
    renderer.render();
    left.moveBy({3, 0});
    right.moveBy({-3, 0});
    renderer.render();
    EXPECT_TRUE(renderer.screenshot().rgba == fresh.screenshot().rgba);
    expectColour(565, 700, 0x30a0c0);
    expectColour(555, 645, GROUND);
    expectColour(130, 320, 0xc00000);
    expectColour(400, 340, 0x0000c0);
    expectColour(400, 360, 0xc00000);
}

TEST_F(Drawing, APictureThatIsNotDrawnGivesUpItsTextureUnlessItIsKeptReady) {
    stage::Renderer& renderer = play.renderer();
    const platform::Pixels shown = renderer.screenshot();
    const std::size_t held = renderer.pictureBytes();
    const std::size_t picture = std::size_t{4} * 1500 * 1125;

    // A second view of the same art draws from the same texture.
    stage::Clip& twin = root.add<stage::Clip>("TestScene");
    renderer.render();
    EXPECT_LT(renderer.pictureBytes(), held + picture);

    const auto hiddenForAWhile = [&] {
        scene.hide();
        twin.hide();
        for (int frame = 0; frame < 150; ++frame) renderer.render();
        const std::size_t bytes = renderer.pictureBytes();
        scene.show();
        return bytes;
    };
    const std::size_t letGo = hiddenForAWhile();
    EXPECT_LT(letGo, held - picture / 2);
    EXPECT_TRUE(renderer.screenshot().rgba == shown.rgba) << "decoded again as it was";

    const auto ready = play.stage().package.preload("scene");
    EXPECT_GE(hiddenForAWhile(), letGo + picture);
}

TEST_F(Drawing, PicturesAreReleasedWithTheirLastView) {
    play.renderer().render();
    const std::size_t held = play.renderer().pictureBytes();
    scene.retireParts();
    scene.destroy();
    play.renderer().render();
    play.renderer().render();
    EXPECT_LE(play.renderer().pictureBytes(), held - std::size_t{4} * 1500 * 1125);
}

}  // namespace
}  // namespace test
