/*
 * Checks the packed content as a whole: the sounds are decoded and measured, the assets are built
 * once, and a missing sound must make a test fail. The sound test walks the score files in the
 * source folder, reads the matching entry from the package and applies different rules to loops,
 * clicks and other sounds.
 */
#include <gtest/gtest-spi.h>
#include <vorbis/vorbisfile.h>

#include <numeric>
#include <set>

#include "stage/Stage.h"
#include "support/Player.h"
#include "tessark/FXSounds.h"

namespace test {
namespace {

constexpr int SAMPLE_RATE = 44100;

/// The first channel of a packed sound.
std::vector<float> decode(std::string ogg) {
    OggVorbis_File vorbis;
    std::vector<float> samples;
    // The stream reads straight from the string's memory, so ogg has to live until ov_clear, which
    // also closes the stream.
    if (ov_open_callbacks(fmemopen(ogg.data(), ogg.size(), "rb"), &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0)
        return {};
    float** channels = nullptr;
    // A read error is negative and is raised to 0, so it ends the loop just as the end of the
    // sound does.
    while (const long count = std::max(0L, ov_read_float(&vorbis, &channels, 4096, nullptr))) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&vorbis);
    return samples;
}

float peak(std::span<const float> samples) {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

float largestStep(std::span<const float> samples) {
    float most = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) most = std::max(most, std::abs(samples[i] - samples[i - 1]));
    return most;
}

TEST(Content, SoundsAreCleanAndLoopsHaveNoSeam) {
    const stage::Package package(playtest::packageFile());
    const std::set<std::string> loops{"Melo", "MachineEngine", "Elevator", "CarEngine", "Train"};
    const std::set<std::string> clicks{"Click", "flashlight", "UICLICK", "UI_Click"};
    // 441 samples.
    constexpr std::size_t tenMs = SAMPLE_RATE / 100;

    for (const auto& file : std::filesystem::directory_iterator(playtest::sourceFolder() / "content/sounds")) {
        if (file.path().extension() != ".sco") continue;
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        // A sound missing from the package becomes a single blank, which does not open as Ogg, so
        // the size check below fails under its name.
        const std::vector<float> decoded = decode(package.read("sounds/" + name + ".ogg").value_or(" "));
        const std::span<const float> samples = decoded;
        ASSERT_GT(samples.size(), 2 * tenMs);
        EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.02), testing::Lt(0.98)));
        // An average away from zero would mean a constant offset, which clicks at start and stop.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 1e-3);
        if (loops.contains(name)) {
            // When a loop repeats, the last sample is followed by the first. That jump may be at
            // most half as large again as the biggest step found within 10 ms of either end.
            const float ordinary = std::max(largestStep(samples.first(tenMs)), largestStep(samples.last(tenMs)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5 * ordinary);
        } else {
            // A sound that plays once must have died away in its last 5 ms, or its end would be
            // heard as a click.
            EXPECT_LT(peak(samples.last(tenMs / 2)), 1e-3);
        }
        // A click has to answer at once: within 10 ms it must pass a fifth of its peak. Other
        // names skip this check.
        EXPECT_TRUE(!clicks.contains(name) || peak(samples.first(tenMs)) > 0.2 * peak(samples));
    }
}

TEST(Content, EveryAssetCanBeBuilt) {
    Player play(1);
    for (const std::string& asset : play.stage().package.assets())
        play.stage().root().make<stage::Clip>(asset).destroy();
}

TEST(Content, ASoundThatThePackageLacksFailsTheTestThatPlaysIt) {
    // Passes when the block reports exactly one non-fatal failure that mentions the name. The
    // player lives inside the block, so what it reports on its way out is caught as well.
    EXPECT_NONFATAL_FAILURE(
        {
            const Player play;
            tessark::FXSounds::doPlay("Kazoo");
        },
        "Kazoo");
}

}  // namespace
}  // namespace test
