/*
 * Gives each bake test a temporary content folder, a cache and helpers to write sources, bake them
 * and look at the result. Tests write files, call bakeAll or bakeOne, and then read the shared
 * baked and painted members, which the next bake replaces. The colour matcher and constants at the
 * end work on premultiplied pixels.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "bake/Assets.h"
#include "bake/Surface.h"

namespace bake {

/// A test with a content folder and a cache of its own.
class Studio : public testing::Test {
protected:
    ~Studio() override { fs::remove_all(folder); }

    void writeFile(const fs::path& name, const std::string& text) {
        fs::create_directories((content / name).parent_path());
        replaceFile(content / name, text);
    }
    void writeLibrary(const fs::path& name, const std::string& body) { writeFile(name, "<svg>" + body + "</svg>"); }
    void writeAsset(const fs::path& name, const std::string& body, const std::string& box = "0 0 100 100") {
        writeFile(name, "<svg viewBox='" + box + "'>" + body + "</svg>");
    }

    void bakeAll() {
        // Cleared first, so the list tells about this bake alone.
        painted.clear();
        baked = bakeAssets(filesBelow(content), workshop);
    }

    // Overwrites A.svg at each call and bakes the whole content folder, so files written earlier
    // in the test take part too.
    stage::Layout bakeOne(const std::string& body, const std::string& box = "0 0 100 100") {
        writeAsset("A.svg", body, box);
        bakeAll();
        return baked.layouts.at(content / "A.svg");
    }

    /// Premultiplied 0xAARRGGBB at a point of an entry's own coordinates.
    std::uint32_t colourAt(const stage::Layout& entry, Point point) const {
        // Throws when the entry has no picture, so a test cannot mistake a missing picture for a
        // clear one.
        const Rect area = entry.picture.value().area;
        if (!area.contains(point)) return 0;
        const Surface pixels = Surface::fromWebp(baked.pictures.at(entry.picture->id));
        // Maps units to pixels: with an area from -1 that is 12 wide and a picture of 18 pixels, x
        // 5 gives 6 / 12 * 18 = 9.
        return pixels.at(static_cast<int>((point.x - area.x) / area.width * pixels.width()),
                         static_cast<int>((point.y - area.y) / area.height * pixels.height()));
    }

    static fs::path makeFolder() {
        // mkdtemp writes the final name over the six X characters, so the string must be
        // modifiable.
        std::string name = fs::temp_directory_path() / "velloran-bake-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        return name;
    }

    // Members are initialised in this order, and both content and the cache in workshop are built
    // from folder, so it has to stay first.
    const fs::path folder = makeFolder();
    const fs::path content = folder / "content";
    std::vector<std::string> painted;  ///< the source file of each job that the cache did not spare
    Workshop workshop{
        .cache = Cache(folder / "cache"), .threads = 2, .onProgress = [this](size_t, size_t, const fs::path& file) {
            painted.push_back(file.filename());
        }};
    BakedAssets baked;
};

// Compares the four channels separately and returns the worst: 0xffff0000 and 0xfffa0000 differ by
// 5.
inline int largestDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return largest;
}

MATCHER_P(LooksLike, colour, "") {
    *result_listener << std::hex << arg;
    return largestDifference(arg, colour) <= 6;
}

constexpr std::uint32_t RED = 0xffff0000, BLUE = 0xff0000ff, CLEAR = 0;

}  // namespace bake
