/*
 * Packs a small content folder again and again and watches what is rebuilt, what is written and
 * what survives a failure. The fixture sets up two assets that share one library, packAgain runs
 * the packer with the fixture's cache, and the painted list from Studio tells which sources had to
 * be drawn. The last test leaves the packer out and asks the cache directly from several threads.
 */
#include <zip.h>

#include <atomic>
#include <thread>

#include "Studio.h"
#include "bake/Pack.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Packing : public Studio {
protected:
    // Each asset uses a different gradient of the same library, so a change to one gradient should
    // touch just one of them.
    Packing() {
        writeKit("red");
        writeAsset("room/A.svg", "<circle r='30' fill='url(../kit.svg#a)'/>");
        writeAsset("room/B.svg", "<circle r='30' fill='url(../kit.svg#b)'/>");
    }

    void writeKit(const std::string& colourOfA) {
        writeLibrary("kit.svg", "<linearGradient id='a'><stop stop-color='" + colourOfA + "'/></linearGradient>" +
                                    "<linearGradient id='b'><stop stop-color='blue'/></linearGradient>");
    }

    // Returns true when a package was written and false when the existing one was still up to
    // date.
    bool packAgain() {
        painted.clear();
        return pack(content, package, workshop);
    }

    std::vector<std::string> entries() const {
        // The archive is opened for reading and dropped with zip_discard, so looking at it never
        // changes the file.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(package.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
        std::vector<std::string> names;
        for (int i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) names.emplace_back(zip_get_name(zip.get(), i, 0));
        return names;
    }

    const fs::path package = folder / "Test Game.pak";
};

TEST_F(Packing, HoldsEverythingAndRepeatsItsBytesWithoutTheCache) {
    writeFile("sounds/orchestra.orc", "sr=44100\nnchnls=2\n0dbfs=1\ninstr 1\na1 oscili .5, 440\nouts a1, a1\nendin\n");
    writeFile("sounds/Beep.sco", "; level -20\ni1 0 .3\n");
    packAgain();
    EXPECT_THAT(entries(), ElementsAre("fonts/LICENCE.txt", "fonts/bold.ttf", "fonts/regular.ttf",
                                       "layouts/room/A.json", "layouts/room/B.json", StartsWith("pictures/"),
                                       StartsWith("pictures/"), "sounds/Beep.ogg"));
    const std::string first = hashOf(read(package));
    // With cache and package both gone everything is made afresh, so equal hashes mean the output
    // depends on the content alone, not on times or thread order.
    fs::remove_all(folder / "cache");
    fs::remove(package);
    EXPECT_TRUE(packAgain());
    EXPECT_EQ(hashOf(read(package)), first);
}

TEST_F(Packing, BakesOnlyWhatAnEditTouches) {
    packAgain();
    const auto written = fs::last_write_time(package);
    EXPECT_FALSE(packAgain());
    EXPECT_EQ(fs::last_write_time(package), written);

    writeKit("tan");
    EXPECT_TRUE(packAgain());
    // B reads the same library file, but its gradient is unchanged, so the cache still spares it.
    EXPECT_THAT(painted, ElementsAre("A.svg"));

    writeAsset("room/B.svg", "<circle r='31'/>");
    packAgain();
    EXPECT_THAT(painted, ElementsAre("B.svg"));

    fs::remove(content / "room/B.svg");
    packAgain();
    EXPECT_THAT(entries(), testing::Not(testing::Contains("layouts/room/B.json")));
}

TEST_F(Packing, AFaultLeavesTheOldPackageAndFailsEveryTime) {
    packAgain();
    const std::string before = hashOf(read(package));
    // Emptying the library leaves both url references pointing at nothing.
    writeLibrary("kit.svg", "");
    EXPECT_THROW(packAgain(), std::runtime_error);
    // The second attempt shows that a failure is not remembered as a finished result.
    EXPECT_THROW(packAgain(), std::runtime_error);
    EXPECT_EQ(hashOf(read(package)), before);
}

TEST_F(Packing, TheCacheMakesAThingOnceForAllWhoAskAndAgainIfItIsSpoilt) {
    std::atomic<int> made = 0;
    const auto ask = [&] {
        const auto make = [&] {
            ++made;
            // The pause keeps the first maker busy while the other threads ask for the same key.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return "result";
        };
        EXPECT_EQ(workshop.cache.get("key", make), "result");
    };
    { const std::jthread a(ask), b(ask), c(ask); }
    // The threads were joined at the end of the block above, so the count is final here.
    EXPECT_EQ(made, 1);
    // The stored result no longer matches what was saved, so the next request must notice and make
    // it again.
    replaceFile(filesBelow(folder / "cache").at(0), "something else");
    ask();
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace bake
