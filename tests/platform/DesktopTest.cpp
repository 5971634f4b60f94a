/*
 * Checks the desktop side of the platform layer against real files, environment variables and
 * fonts: the language, loading and refusing pictures, measuring and drawing text, and the error
 * without a display. Variables and folders are changed through scoped helpers, so one test does
 * not disturb the next.
 */
#include "platform/Desktop.h"

#include <gmock/gmock.h>

#include "support/BareStage.h"
#include "support/Environment.h"
#include "support/FakeWindow.h"
#include "support/Files.h"

namespace {

using namespace platform;

TEST(Desktop, ReportsTheLanguageWithoutItsRegion) {
    FakeWindow window;
    const auto system = makeSystem(window, "test");
    // These two could also decide the language, so they are unset for the whole test and only
    // LC_ALL and LANG vary.
    const ScopedVariable messages("LC_MESSAGES", nullptr), list("LANGUAGE", nullptr);
    const struct {
        const char *all, *lang, *expected;
    } cases[] = {
        {nullptr, "de_DE.UTF-8", "de"}, {nullptr, "pt_BR", "pt"}, {"fr_FR@euro", "de_DE", "fr"},
        {"C.UTF-8", "it_IT", "it"},     {nullptr, nullptr, ""},
    };
    for (const auto& [all, lang, expected] : cases) {
        const ScopedVariable first("LC_ALL", all), last("LANG", lang);
        EXPECT_EQ(system->language(), expected);
    }
}

TEST(Desktop, LoadsPicturesFromLocalAddressesOnly) {
    FakeWindow window;
    const auto system = makeSystem(window, "test");
    const playtest::TemporaryFolder folder;
    const std::string path = folder.path();
    // The second pixel has an alpha of 51, a fifth of 255. Its colours 51 and 20 become exactly
    // 255 and 100 without premultiplying, so storing them as PNG loses nothing to rounding.
    const Pixels picture{{2, 1}, {255, 0, 10, 255, 51, 20, 0, 51}};
    ASSERT_TRUE(savePng(picture, path + "/a b.png"));

    const std::string relative = std::filesystem::relative(path, programFolder());
    for (const std::string& address : {path + "/a b.png", "file://" + path + "/a%20b.png", relative + "/a b.png"}) {
        // A picture that fails to load becomes an empty one, so the comparison fails with its
        // address instead of throwing.
        EXPECT_EQ(system->loadPicture(address).value_or(Pixels{}).rgba, picture.rgba) << address;
    }
    // Besides empty, malformed and remote addresses this tries a device that never ends, which
    // must be refused without reading it to the end.
    for (const char* address : {"", "file:%", "/dev/zero", "https://example.com/a.png"}) {
        EXPECT_FALSE(system->loadPicture(address)) << address;
    }
}

TEST(Desktop, RefusesPicturesThatAreCutOffOrTooLarge) {
    const playtest::TemporaryFolder folder;
    const auto png = [&](int width) {
        savePng({{width, 1}, std::vector<std::uint8_t>(4 * width)}, folder.path() / "a.png");
        return readFile(folder.path() / "a.png");
    };
    EXPECT_TRUE(decodePicture(png(8192)));
    EXPECT_FALSE(decodePicture(png(8193)));
    // A PNG's signature and header take 33 bytes, so at 40 the size can still be read but the
    // pixels are missing.
    EXPECT_FALSE(decodePicture(png(100).substr(0, 40)));
    for (const char* bytes : {"", "RIFF", "RIFF....WEBPVP8 ", "\x89PNG", "\xFF\xD8\xFF\xC0"}) {
        EXPECT_FALSE(decodePicture(bytes));
    }
}

TEST(Desktop, DrawsALineAsWideAsItWasMeasured) {
    const BareStage bare;
    Typesetter& typesetter = *bare.typesetter;
    const std::string line = "Für dieses Schloss brauche ich einen Schlüssel.";
    for (const bool bold : {false, true}) {
        for (const int size : {13, 24, 61}) {
            // Layout relies on the measured width, so the drawn picture may differ from it by no
            // more than 2 pixels, in either weight and with letters outside ASCII.
            EXPECT_NEAR(typesetter.draw(line, size, bold).size.width, typesetter.width(line, size, bold), 2);
        }
    }
    EXPECT_GT(typesetter.width(line, 20, true), typesetter.width(line, 20, false));
    EXPECT_TRUE(typesetter.draw("", 20, false).rgba.empty());
    EXPECT_FALSE(makeTypesetter()->load("no font", ""));
}

TEST(Desktop, SaysSoWhenThereIsNoDisplay) {
    // Naming the x11 driver keeps SDL from falling back to one that needs no display, so opening
    // must fail even where a display exists.
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11"), display("DISPLAY", nullptr);
    EXPECT_THAT([] { openWindow("test"); }, testing::ThrowsMessage<DisplayError>(testing::HasSubstr("no display")));
}

}  // namespace
