#include <zip.h>

#include "Scene.h"
#include "stage/Renderer.h"
#include "support/Files.h"

namespace test {
namespace {

class DamagedPackage : public testing::Test {
protected:
    /// Loads, presses and draws all of the file. Gives the complaint, if there is one.
    std::string complaint() {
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
        writeFile(file, whole);
        zip_t* zip = zip_open(file.c_str(), 0, nullptr);
        zip_file_add(zip, path.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_OVERWRITE);
        ASSERT_EQ(zip_close(zip), 0);
    }

    std::size_t below(std::size_t count) { return chance() % count; }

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
    for (const std::string& layout : {std::string("{}"), std::string(100000, '[')}) {
        replace("layouts/scene/TestScene.json", layout);
        EXPECT_THAT(complaint(), testing::HasSubstr(file.string()));
    }
    writeFile(file, whole);
    EXPECT_EQ(complaint(), "");
}

TEST_F(DamagedPackage, MutatedArchivesNeverCrash) {
    for (int round = 0; round < 40; ++round) {
        std::string bytes = whole;
        for (int i = 0; i < 3; ++i) bytes[bytes.size() - 1 - below(1500)] = static_cast<char>(chance());
        writeFile(file, bytes);
        complaint();
    }
}

TEST_F(DamagedPackage, MutatedLayoutsAndPicturesNeverCrash) {
    stage::Package package(fixturePackage());
    const std::string layoutPath = "layouts/scene/TestScene.json";
    const std::string picturePath = "pictures/" + package.layout("TestScene")->picture->id + ".webp";
    const char* const oddNumbers[] = {"0", "-1", "99999999", "-99999999", "1e-300", "0.5", "7", "1e300"};

    for (int round = 0; round < 60; ++round) {
        const std::string& path = round % 6 == 0 ? picturePath : layoutPath;
        std::string bytes = *package.read(path);
        for (int i = 0; i < 6; ++i) {
            if (path == picturePath) {
                bytes[below(64)] = static_cast<char>(chance());
                continue;
            }
            const std::size_t value = bytes.find("\":", below(bytes.size()));
            if (value == std::string::npos || !std::isdigit(bytes[value + 2])) continue;
            const std::size_t length = bytes.find_first_of(",}", value) - value - 2;
            bytes.replace(value + 2, length, oddNumbers[below(std::size(oddNumbers))]);
        }
        replace(path, bytes);
        complaint();
    }
}

}  // namespace
}  // namespace test
