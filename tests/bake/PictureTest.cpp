/*
 * Checks the pixels and press areas that come out of a bake: background size and opacity, shadows,
 * hit shapes, alpha edges and texture limits. Most tests bake a snippet with bakeOne and sample it
 * through colourAt. Two go elsewhere: one compares a drawing made in one go with the same drawing
 * made in layers, the other looks at the composed preview.
 */
#include "Studio.h"
#include "bake/Inliner.h"
#include "bake/Layers.h"
#include "bake/Preview.h"

namespace bake {
namespace {

using BakedPicture = Studio;

const std::string VIEW = "0 0 1333 750";
// Draws a black copy of the shape 40 units to the right, beneath the shape itself. The enlarged
// filter region gives that copy room: for a circle of radius 10 it runs from -30 to 90.
const std::string SHADOW = R"svg(
    <filter id="shadow" x="-1" y="-1" width="6" height="6">
      <feOffset in="SourceAlpha" dx="40"/><feComposite in="SourceGraphic"/>
    </filter>)svg";

// Artwork that roughly fills the view is trimmed to exactly the view and made opaque. The first
// rectangle starts at x 2 and ends at 1402, yet its picture is 1333 wide and solid at the left
// edge.
TEST_F(BakedPicture, BackgroundsAreOpaqueAndExactlyTheViewButAPanoramaStaysWhole) {
    const auto root = bakeOne(R"svg(
        <g data-density=".5">
          <rect x="2" width="1400" height="750"/>
          <g data-name="nested"><rect width="1333" height="750"/><circle r="200"/></g>
          <rect data-name="panorama" width="2000" height="750"/>
          <rect data-name="veil" width="1333" height="750" fill-opacity=".9"/>
        </g>)svg",
                              VIEW);
    const auto& back = root.children.at(0);
    for (const stage::Layout* background : {&back, &back.children.at(0)}) {
        EXPECT_EQ(background->picture->area, (Rect{0, 0, 1333, 750}));
        EXPECT_TRUE(background->picture->opaque);
        EXPECT_EQ(colourAt(*background, {0, 0}), 0xff000000);
    }
    // The panorama is much wider than the view, so it is not trimmed.
    EXPECT_GT(back.children.at(1).picture->area.width, 2000);
    // A fill opacity of .9 lets things show through, so the veil must keep its alpha although its
    // size fits.
    EXPECT_FALSE(back.children.at(2).picture->opaque);
}

TEST_F(BakedPicture, ShadowsAndLightAreDrawnButTakeNoPresses) {
    const auto root = bakeOne(SHADOW + R"svg(
        <g data-name="key" transform="translate(90 90)">
          <circle r="10" fill="red" filter="url(#shadow)"/>
          <circle cy="30" r="10" fill="blue" pointer-events="none"/>
          <circle cy="60" r="10" opacity=".05"/>
        </g>
        <g pointer-events="none"><circle data-name="haze" r="5"/></g>)svg");
    const auto& key = root.children.at(0);
    EXPECT_THAT(colourAt(key, {47, 0}), LooksLike(0xff000000));
    EXPECT_THAT(colourAt(key, {0, 30}), LooksLike(BLUE));
    // The hit shape follows the red circle alone: (-8, 0) is within radius 10.
    EXPECT_TRUE(key.hit->contains({-8, 0}));
    // In turn: a corner about 12.7 from the centre, the shadow, the circle that ignores the
    // pointer, and the one too faint to count.
    for (const Point miss : {Point{9, 9}, {40, 0}, {0, 30}, {0, 60}}) EXPECT_FALSE(key.hit->contains(miss));
    EXPECT_TRUE(key.mouseEnabled);
    // The part inherits pointer-events from the unnamed group around it.
    EXPECT_FALSE(root.children.at(1).mouseEnabled);
}

// A press area without a stroke width is the full shape. With one it is the band along the
// outline: radius 30 and width 10 cover 25 to 35, so 33 hits and the centre misses.
TEST_F(BakedPicture, PressAreasAreShapesOrRingsAndHaveNoPicture) {
    const auto root = bakeOne(R"svg(
        <circle data-name="disc" data-area="" fill="none" r="30"/>
        <circle data-name="ring" data-area="" fill="none" r="30" stroke-width="10"/>)svg");
    const auto &disc = root.children.at(0).hit.value(), &ring = root.children.at(1).hit.value();
    EXPECT_TRUE(disc.contains({0, 0}));
    EXPECT_FALSE(disc.contains({33, 0}));
    EXPECT_FALSE(ring.contains({0, 0}));
    EXPECT_TRUE(ring.contains({33, 0}));
    EXPECT_TRUE(baked.pictures.empty());
}

// The dial has a hole of one unit at (50, 50), cut by drawing the inner square in the opposite
// direction. At density 1 the hole is a single pixel, so any blur or shift would show in it or its
// neighbour.
TEST_F(BakedPicture, AlphaIsExactOnTheUnitGridAndNoSideIsTooLongForATexture) {
    const auto root = bakeOne(R"svg(
        <path data-name="dial" data-density="1" d="M0 0h200v200H0zM50 50v1h1v-1z" fill="red"/>
        <rect data-name="rope" width="9000" height="8"/>)svg");
    // The picture reaches one unit beyond the 200 unit square on each side.
    EXPECT_EQ(root.children.at(0).picture->area, (Rect{-1, -1, 202, 202}));
    EXPECT_EQ(colourAt(root.children[0], {50.5, 50.5}) >> 24, 0U);
    EXPECT_EQ(colourAt(root.children[0], {51.5, 50.5}) >> 24, 255U);
    EXPECT_GE(root.children.at(1).picture->area.width, 9000);
    // The layout still spans 9000 units while the texture stops at 4096 pixels, so the rope is
    // stored at less than half a pixel a unit.
    EXPECT_LE(Surface::fromWebp(baked.pictures.at(root.children[1].picture->id)).width(), 4096);
}

// The scene mixes what is hard to split: a clip, filters, group opacity and a multiply blend that
// depends on the colours beneath it.
TEST_F(BakedPicture, DrawingInLayersChangesNothing) {
    writeAsset("A.svg", SHADOW + R"svg(
        <clipPath id="top"><rect width="300" height="110"/></clipPath>
        <defs><g id="pair"><circle r="30" filter="url(#shadow)"/><circle cx="20" r="20" opacity=".5"/></g></defs>
        <rect width="300" height="150" fill="#864"/>
        <g fill="red" clip-path="url(#top)"><use href="#pair" x="40" y="50" transform="scale(2)"/></g>
        <rect x="60" y="60" width="99" height="20" fill="#0f0" opacity=".8" style="mix-blend-mode:multiply"/>
        <g opacity=".5" fill="blue"><use href="#pair" x="90" y="160"/></g>)svg");
    Sources sources;
    Inliner inliner(sources);
    const std::string markup = inliner.flat(sources.file(content / "A.svg").root());
    const Drawing drawing{inliner.definitionsFor(markup), markup};
    const Grid grid{{}, {1.5, 1.5}};
    const Rect pixels{-10, -10, 400, 330};
    const Surface whole = drawing.draw(grid, pixels);
    // Nothing has been baked in this test, so the first pass has to draw its layers and the second
    // can take them from the cache.
    for (const char* pass : {"drawn", "from the cache"}) {
        const Surface layered = drawInLayers(drawing, grid, pixels, workshop.cache);
        int largest = 0;
        for (size_t i = 0; i < whole.pixels().size(); ++i) {
            largest = std::max(largest, largestDifference(whole.pixels()[i], layered.pixels()[i]));
        }
        // Rounding in separate layers may shift a channel a little, so up to 3 of 255 is allowed.
        EXPECT_LE(largest, 3) << pass;
    }
}

// The mask leaves the red strip from x 0 to 40, and the crop leaves the blue square from x 20 to
// 30 and y 0 to 50. They overlap at (25, 10), where adding gives magenta.
TEST_F(BakedPicture, ThePreviewComposesMasksCropsAndBlends) {
    const auto root = bakeOne(R"svg(
        <rect data-mask="spot" width="100" height="20" fill="red"/>
        <rect data-name="spot" width="40" height="100"/>
        <rect data-crop="20 0 10 50" data-blend="add" width="100" height="100" fill="blue"/>)svg");
    const Surface view = Preview(baked, 1, false).single(root);
    EXPECT_THAT(view.at(10, 10), LooksLike(RED));
    EXPECT_THAT(view.at(25, 10), LooksLike(RED | BLUE));
    EXPECT_EQ(view.at(60, 10), CLEAR);
    // This point lies inside the mask shape but below the crop, so neither the mask nor the cut
    // part of the blue is drawn.
    EXPECT_EQ(view.at(25, 60), CLEAR);
}

}  // namespace
}  // namespace bake
