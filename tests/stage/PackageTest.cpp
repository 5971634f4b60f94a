/*
 * Feeds broken packages to a whole playtest run, and checks the alpha kept for hit tests against
 * the decoded pixels. The damage tests write a spoilt copy of the fixture package to a temporary
 * folder, then have complaint() play it, where a refusal comes back as text and an empty string
 * means that it played. Randomness comes from a fixed seed, so a failing round comes again on the
 * next run. The alpha tests take the pixels as the truth and compare the answers with them
 * exactly.
 */
#include <zip.h>

#include "Scene.h"
#include "stage/Decoder.h"
#include "stage/Renderer.h"
#include "support/Files.h"

namespace test {
namespace {

class DamagedPackage : public testing::Test {
protected:
    /// Loads, presses and draws all of the file. Gives the complaint, if there is one.
    std::string complaint() {
        // Damage may come to light at loading, at the tap, in a tick or at drawing, so all of them
        // stand inside the try. Only a PackageError counts as a refusal; any other exception
        // escapes and fails the test.
        try {
            playtest::Driver play({.screen = {200, 150}, .start = Options::Start::nothing, .package = file});
            play.stage().root().add<stage::Clip>("TestScene");
            play.tap(Point{40, 54});
            play.ticks(12);
            play.renderer().render();
            return "";
        } catch (const stage::PackageError& error) {
            return error.what();
        }
    }

    /// Puts other bytes into the package under a valid checksum.
    void replace(const std::string& path, const std::string& bytes) {
        // Starts from the intact archive, so damage from earlier rounds does not add up.
        writeFile(file, whole);
        zip_t* zip = zip_open(file.c_str(), 0, nullptr);
        // The source neither copies nor frees the bytes, which must therefore live until zip_close
        // reads them and writes their checksum.
        zip_file_add(zip, path.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_OVERWRITE);
        ASSERT_EQ(zip_close(zip), 0);
    }

    // Gives 0 to count - 1; count must not be 0.
    std::size_t below(std::size_t count) { return chance() % count; }

    // Members are built in this order: file needs folder.
    const playtest::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Damaged.pak";
    const std::string whole = readFile(fixturePackage());
    std::mt19937 chance{7};
};

TEST_F(DamagedPackage, IsRefusedByName) {
    EXPECT_THAT(complaint(), testing::HasSubstr(file.string())) << "missing";

    std::string flipped = whole;
    flipped[whole.size() / 3] ^= 1;
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), flipped}) {
        writeFile(file, bytes);
        EXPECT_THAT(complaint(), testing::HasSubstr(file.string()));
    }
    // The first is valid JSON with nothing in it, the second nests 100000 deep, which a parser
    // must refuse before its stack runs out.
    for (const std::string& layout : {std::string("{}"), std::string(100000, '[')}) {
        replace("layouts/scene/TestScene.json", layout);
        EXPECT_THAT(complaint(), testing::HasSubstr(file.string()));
    }
    writeFile(file, whole);
    // The intact file passes, so the complaints above came from the damage.
    EXPECT_EQ(complaint(), "");
}

TEST_F(DamagedPackage, MutatedArchivesNeverCrash) {
    for (int round = 0; round < 40; ++round) {
        std::string bytes = whole;
        // A zip keeps its directory at the end, so the last 1500 bytes are the ones to spoil. The
        // archive must be at least that long, or the index wraps round.
        for (int i = 0; i < 3; ++i) bytes[bytes.size() - 1 - below(1500)] = static_cast<char>(chance());
        writeFile(file, bytes);
        // Refused or played, either will do.
        complaint();
    }
}

TEST_F(DamagedPackage, MutatedLayoutsAndPicturesNeverCrash) {
    stage::Package package(fixturePackage());
    const std::string layoutPath = "layouts/scene/TestScene.json";
    const std::string picturePath = "pictures/" + package.layout("TestScene")->picture->id + ".webp";
    const char* const oddNumbers[] = {"0", "-1", "99999999", "-99999999", "1e-300", "0.5", "7", "1e300"};

    for (int round = 0; round < 60; ++round) {
        // Ten rounds of the sixty spoil the first 64 bytes of the picture, the others numbers in
        // the layout.
        const std::string& path = round % 6 == 0 ? picturePath : layoutPath;
        std::string bytes = *package.read(path);
        for (int i = 0; i < 6; ++i) {
            if (path == picturePath) {
                bytes[below(64)] = static_cast<char>(chance());
                continue;
            }
            // Finds the next key from a random place; value is its closing quote, and the number
            // starts two further on. In "x":12, the quote is at 2 and the comma at 6, so the
            // length is 6 - 2 - 2 = 2. Values that do not start with a digit are left alone.
            const std::size_t value = bytes.find("\":", below(bytes.size()));
            if (value == std::string::npos || !std::isdigit(bytes[value + 2])) continue;
            const std::size_t length = bytes.find_first_of(",}", value) - value - 2;
            bytes.replace(value + 2, length, oddNumbers[below(std::size(oddNumbers))]);
        }
        replace(path, bytes);
        complaint();
    }
}

TEST(AlphaMap, GivesEveryPixelsAlphaThroughClearOpaqueAndMixedBlocks) {
    // Sides that are no multiple of a block, a clear half, an opaque band and a soft edge, and a lone pixel.
    for (const platform::Size size : {platform::Size{1, 1}, {37, 21}, {64, 48}, {100, 3}}) {
        platform::Pixels pixels{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const int alpha = x < size.width / 2 ? 0 : y < 16 ? 255 : (x * 7 + y * 3) % 256;
                pixels.rgba[std::size_t{4} * (y * size.width + x) + 3] = static_cast<std::uint8_t>(alpha);
            }
        }
        // The very last byte is the alpha of the last pixel, so the 1x1 picture is a single
        // half-clear pixel.
        pixels.rgba[std::size_t{4} * (size.width * size.height) - 1] = 128;
        const stage::AlphaMap map(pixels);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                wrong += map.at(x, y) != pixels.rgba[std::size_t{4} * (y * size.width + x) + 3];
        }
        EXPECT_EQ(wrong, 0) << size.width << "x" << size.height;
        // Of the blocks of the larger one, half are clear and a sixth opaque.
        if (size.width == 64) {
            // A byte for each pixel would take 3072. The mixed third needs 1024, which leaves 512
            // under the limit for finding the blocks.
            EXPECT_LT(map.bytes(), std::size_t{64} * 48 / 2);
        }
    }
}

TEST(AlphaMap, APictureInTheDecoderAnswersHitTestsAsItsPixelsDo) {
    stage::Package package(fixturePackage());
    std::vector<std::shared_ptr<const stage::Image>> transparent;
    // A lambda cannot name itself, so it is handed in as self, and the return type must be written
    // out for the recursion to compile.
    const auto gather = [&](const auto& self, const stage::Layout& part) -> void {
        if (part.picture && !part.picture->opaque) transparent.push_back(package.image(*part.picture));
        for (const stage::Layout& child : part.children) self(self, child);
    };
    gather(gather, *package.layout("TestScene"));
    // Without a transparent picture the loops below would pass having checked nothing.
    ASSERT_FALSE(transparent.empty());

    // Asked for while the decoder has them queued, decoding or decoded.
    stage::Decoder decoder;
    for (const auto& image : transparent) decoder.request(image, false);
    for (const auto& image : transparent) image->alphaAt({0.5, 0.5});
    for (const auto& image : transparent) {
        const platform::Pixels pixels = decoder.take(image).pixels;
        const auto [width, height] = pixels.size;
        for (int y = 0; y < height; y += 3) {
            for (int x = 0; x < width; x += 3) {
                // Aims at the middle of the pixel, away from the edges where rounding could pick
                // its neighbour: x = 3 of 10 asks at 0.35.
                const double alpha = image->alphaAt({(x + 0.5) / width, (y + 0.5) / height});
                ASSERT_EQ(alpha, pixels.rgba[std::size_t{4} * (y * width + x) + 3] / 255.0) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace test
