/*
 * Draws small quads with an offscreen video and reads the pixels back to check blending, clipping,
 * texture filtering, presenting and the release of memory. Each test makes its own video, aims it
 * at a target, draws and then reads. The targets are only a few pixels wide, except where memory
 * is measured, so expected values can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <array>

#include "platform/Desktop.h"

namespace {

using namespace platform;
using Colour = std::array<std::uint8_t, 4>;

// Two triangles that cover a square from the origin, sharing the diagonal. farEdge is the texture
// coordinate at the far sides, and a value just above 1 reaches slightly beyond the texture.
std::array<Vertex, 6> quad(float side, Colour colour, float farEdge = 1) {
    const auto corner = [&](float x, float y) {
        return Vertex{x * side, y * side, colour[0], colour[1], colour[2], colour[3], x * farEdge, y * farEdge};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

constexpr Colour WHITE{255, 255, 255, 255};

TEST(Video, BlendsPremultipliedColours) {
    const auto video = makeOffscreenVideo({8, 8});
    const Colour under{200, 100, 40, 200};
    const Colour source{102, 51, 0, 102};
    const auto texture = video->createTexture({{1, 1}, {source.begin(), source.end()}});

    // The source has an alpha of 102, or 0.4, so 0.6 of what lies under it remains. Over gives 102
    // + 200 * 0.6 = 222 for red. Add stops at 255 and keeps the alpha of 200. Multiply gives 200 *
    // 102 / 255 + 200 * 0.6 = 200. Mask scales all four channels by 0.4, so 200 becomes 80.
    const std::pair<Blend, Colour> cases[] = {
        {Blend::replace, source},          {Blend::over, {222, 111, 24, 222}},
        {Blend::add, {255, 151, 40, 200}}, {Blend::multiply, {200, 80, 24, 200}},
        {Blend::mask, {80, 40, 16, 80}},
    };
    for (const auto& [blend, expected] : cases) {
        // The same colour comes once from the vertices and once from a texture under white
        // vertices, and both ways must blend alike.
        for (const bool textured : {false, true}) {
            const auto target = video->createTarget({1, 1});
            video->aim(*target, {0, 0, 1, 1});
            // Replace sets the pixel whatever the new target held, so each case starts from the
            // same colour.
            video->draw(nullptr, quad(1, under), Blend::replace);
            video->draw(textured ? texture.get() : nullptr, quad(1, textured ? WHITE : source), blend);
            const Pixels drawn = video->read(*target);
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(drawn.rgba[c], expected[c], 1) << int(blend) << " " << textured;
        }
    }
}

TEST(Video, KeepsItsAimAndClipWhileOtherTargetsAreMadeAndRead) {
    const auto video = makeOffscreenVideo({8, 8});
    const auto white = video->createTexture({{1, 1}, {255, 255, 255, 255}});
    const auto target = video->createTarget({2, 2});

    // A clip without area lets nothing through, so this draw must leave no trace in the result.
    video->aim(*target, {0, 0, 0, 0});
    video->draw(nullptr, quad(2, WHITE), Blend::over);
    video->aim(*target, {1, 0, 1, 1});
    // Making and reading another target comes between aim and draw. The new target must be empty,
    // and the draw after it must still go to the first target with its clip.
    EXPECT_THAT(video->read(*video->createTarget({3, 3})).rgba, testing::Each(0));
    video->draw(white.get(), quad(2, WHITE, 1.00001f), Blend::over);

    // The clip covers only the pixel at 1, 0, which is the second of the four, so only bytes 4 to
    // 7 are white. The texture coordinate just past the edge must not keep it from being drawn.
    EXPECT_THAT(video->read(*target).rgba,
                testing::ElementsAre(0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0));
    // A target too large to be made is reported as null and not by an exception.
    EXPECT_EQ(video->createTarget({1 << 20, 1}), nullptr);
}

/// A 2x2 texture laid over a rectangle of the target.
std::array<Vertex, 6> over(float x, float y, float width, float height) {
    const auto corner = [&](float u, float v) {
        return Vertex{x + u * width, y + v * height, 255, 255, 255, 255, u, v};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

TEST(Video, SamplesSmoothlyButWhereATextureLiesPixelForPixel) {
    const auto video = makeOffscreenVideo({8, 8});
    const auto texture = video->createTexture({{2, 2}, {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 0, 255}});
    // Picks the red byte out of a target 8 pixels wide. The texture has red only in its upper left
    // pixel, so a value between the extremes shows that neighbours were mixed.
    const auto red = [&](const Pixels& pixels, int x, int y) { return pixels.rgba[std::size_t{4} * (y * 8 + x)]; };

    // Each draw keeps the filter it was queued with, in either order: stretched and off by half a pixel they are
    // smoothed, and pixel for pixel they give the texture's own pixels.
    const auto drawInto = [&](bool reversed) {
        const auto target = video->createTarget({8, 4});
        // The three rectangles do not overlap, so reversing them changes only the order of the
        // filters and must give the same pixels.
        std::vector draws{over(0, 0, 4, 4), over(4, 0, 2, 2), over(4.5f, 2, 2, 2)};
        if (reversed) std::ranges::reverse(draws);
        video->aim(*target, {0, 0, 8, 4});
        for (const auto& draw : draws) video->draw(texture.get(), draw, Blend::replace);
        return video->read(*target);
    };
    const Pixels drawn = drawInto(false);
    // The centre of pixel 1, 1 falls three quarters of the way towards the red texel on both axes,
    // which gives about 0.75 * 0.75 * 255 = 143.
    EXPECT_GT(red(drawn, 1, 1), 20);
    EXPECT_LT(red(drawn, 1, 1), 235);
    // Bytes 16 to 23 are pixels 4 and 5 of the first row, where the texture's red and blue must
    // arrive unmixed.
    EXPECT_EQ(std::vector(drawn.rgba.begin() + 16, drawn.rgba.begin() + 24),
              std::vector<std::uint8_t>({255, 0, 0, 255, 0, 0, 255, 255}));
    // Half a pixel off, this pixel lies midway between red and blue, so its red is about 128.
    EXPECT_GT(red(drawn, 5, 2), 20);
    EXPECT_LT(red(drawn, 5, 2), 235);
    EXPECT_EQ(drawInto(true).rgba, drawn.rgba);
}

TEST(Video, ShowsAFrameOfTheWindowsSizePixelForPixel) {
    const auto video = makeOffscreenVideo({8, 8});
    Pixels pixels{{8, 8}, std::vector<std::uint8_t>(256)};
    // Each channel changes by 73 from byte to byte, modulo 256, so red differs by 36 from one
    // pixel to the next and by 32 from row to row. A shift or a blur would show. The alpha stays
    // opaque and is not compared.
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = i % 4 == 3 ? 255 : (i * 73) % 256;
    const auto frame = video->createTexture(pixels);
    video->present(*frame);
    Texture* window = video->windowTarget();
    ASSERT_NE(window, nullptr);
    const Pixels shown = video->read(*window);
    ASSERT_EQ(shown.rgba.size(), pixels.rgba.size());
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        if (i % 4 != 3) {
            EXPECT_EQ(shown.rgba[i], pixels.rgba[i]) << i;
        }
    }
}

// The software renderer keeps textures on the heap, so what a target still holds once it is gone can be seen there.
TEST(Video, ATargetThatIsDestroyedGivesBackItsPixels) {
    const auto video = makeOffscreenVideo({8, 8});
    const auto heap = [] {
        const struct mallinfo2 use = mallinfo2();
        // Large blocks are mapped outside the heap proper, so they are added to the bytes in use.
        // The sum is a double because the later difference may be negative.
        return static_cast<double>(use.uordblks + use.hblkhd);
    };
    const auto drawInto = [&](Size size) {
        const auto target = video->createTarget(size);
        video->aim(*target, {0, 0, size.width, size.height});
        video->draw(nullptr, quad(2, WHITE), Blend::over);
        return video->read(*target).rgba.size();
    };
    // A first small draw lets the renderer make what it keeps for good, so that this is not
    // counted as a leak below.
    drawInto({1, 1});
    const double before = heap();
    // Both sizes hold 2048 * 1024 pixels of 4 bytes, which is 8 MiB. One target kept alive would
    // exceed the limit of 1 MiB by far.
    for (const Size size : {Size{2048, 1024}, Size{1024, 2048}}) EXPECT_EQ(drawInto(size), 8u << 20);
    drawInto({3, 3});  // a target of a size used before may be let go only when another is drawn into
    EXPECT_LT(heap() - before, 1 << 20);
}

}  // namespace
