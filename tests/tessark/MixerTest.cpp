// What really comes out of the speakers, recorded by SDL's disk driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "support/BareStage.h"
#include "support/Environment.h"
#include "support/Files.h"
#include "tessark/FXSounds.h"
#include "tessark/Main.h"
#include "tessark/save/SaveLoadGame.h"

namespace {

using namespace tessark;
using Samples = std::vector<std::int16_t>;

// Two channels of 44100 each. Lengths and positions here count single 16-bit samples, not stereo
// pairs.
constexpr std::size_t SAMPLES_PER_SECOND = 2 * 44100;

// Works in int because the magnitude of -32768 does not fit 16 bits; that sample gives exactly 1.
double peak(const Samples& samples) {
    int highest = 0;
    for (const int sample : samples) highest = std::max(highest, std::abs(sample));
    return highest / 32768.0;
}

Samples withoutSilentEnds(const Samples& samples) {
    const auto heard = [](std::int16_t sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), heard);
    // The base of the reverse iterator is the place just after the last sound. In pure silence
    // first is the end and last the beginning, so the comparison below fails and the result is
    // empty.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), heard).base();
    return first < last ? Samples(first, last) : Samples{};
}

// Members are built in order: the variables have to be set before makeAudio, so that SDL finds the
// disk driver and the tape's path when it opens the device.
struct MixerTest : testing::Test, BareStage {
    const std::filesystem::path tape = system.folder / "tape.raw";
    const ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    const ScopedVariable file{"SDL_DISKAUDIOFILE", tape.c_str()};
    const ScopedVariable pace{"SDL_DISKAUDIODELAY", "1"};
    const std::unique_ptr<platform::Audio> mixer = platform::makeAudio();

    // The stage belongs to a base and would outlive the mixer, a member, that restartWith gave it;
    // so it ends first.
    ~MixerTest() override { stage.reset(); }

    // A stereo pair takes 4 bytes. Dividing first drops a half-written pair: 4099 bytes are 1024
    // pairs, or 2048 samples.
    std::size_t position() const { return file_size(tape) / 4 * 2; }

    /// Waits for the tape, not for the clock, so that a slow machine hears the same.
    Samples tapeBetween(std::size_t from, std::size_t to) const {
        while (position() < to) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Samples samples(to - from);
        std::memcpy(samples.data(), readFile(tape).data() + 2 * from, 2 * samples.size());
        return samples;
    }

    /// The next seconds, once what was mixed before now has passed.
    Samples listen(std::size_t seconds) const {
        // A quarter of a second is 22050 samples, an even number, so the recording still begins
        // with the left channel.
        const std::size_t from = position() + SAMPLES_PER_SECOND / 4;
        return tapeBetween(from, from + seconds * SAMPLES_PER_SECOND);
    }

    Samples record(int offsetMs, int repeats, double volume) const {
        // Taken before the playback starts, so that its first sample cannot be missed. Trimming
        // removes the wait before it, and the sound with its repeats has to end within the 12
        // seconds.
        const std::size_t from = position();
        mixer->play("loop", offsetMs, repeats, volume);
        return withoutSilentEnds(tapeBetween(from, position() + 12 * SAMPLES_PER_SECOND));
    }
};

TEST_F(MixerTest, MusicAndEffectsAreHeardUnlessSwitchedOffOrInTheBackground) {
    restartWith(*mixer);
    stage->root().add<Main>();
    SaveLoadGame::load();
    FXSounds::init();
    EXPECT_GT(peak(listen(3)), 0.01) << "the music";

    // Two endless playbacks of one sound, so the pause has to silence both and not just the
    // latest.
    FXSounds::doPlay("Train", 0, 9999, 0.5);
    FXSounds::doPlay("Train", 0, 9999, 0.5);
    FXSounds::onAppPause();
    EXPECT_EQ(peak(listen(1)), 0);

    FXSounds::onAppResume();
    // With the music off, whatever is still heard must be the resumed effect.
    FXSounds::toggleMusic();
    EXPECT_GT(peak(listen(1)), 0.01) << "the effect";

    FXSounds::toggleSound();
    EXPECT_EQ(peak(listen(1)), 0);
}

TEST_F(MixerTest, LoopsWithoutAGapStartsAtAnOffsetAndPlaysQuietly) {
    ASSERT_TRUE(mixer->load("loop", package.read("sounds/MachineEngine.ogg").value(), false));
    const Samples once = record(0, 0, 1);
    ASSERT_GT(once.size(), SAMPLES_PER_SECOND);

    Samples twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // The repeats come on top of the first pass: 1 gives two passes, joined without a single
    // sample between them.
    EXPECT_TRUE(record(0, 1, 1) == twice);
    // 500 ms are half of SAMPLES_PER_SECOND, 44100 samples. The expected tail is trimmed too, as
    // record trims what it returns.
    EXPECT_TRUE(record(500, 0, 1) == withoutSilentEnds({once.begin() + SAMPLES_PER_SECOND / 2, once.end()}));
    EXPECT_NEAR(peak(record(0, 0, 0.03)) / peak(once), 0.03, 0.002);
}

TEST_F(MixerTest, AChannelThatHasEndedDoesNotReachTheNextPlayback) {
    ASSERT_TRUE(mixer->load("loop", package.read("sounds/MachineEngine.ogg").value(), false));
    const auto ended = mixer->play("loop", 0, 9999, 1);
    mixer->stop(ended);
    EXPECT_EQ(peak(listen(1)), 0);

    mixer->play("loop", 0, 9999, 1);
    // The old handle is used after a new playback has begun, which may have been given the same
    // channel; neither call may touch it.
    mixer->setVolume(ended, 0);
    mixer->stop(ended);
    EXPECT_GT(peak(listen(1)), 0.01);
    EXPECT_FALSE(mixer->load("noise", "OggS, and then nonsense", false));
}

TEST(NoSoundDevice, TheGameRunsSilent) {
    // SDL knows no driver of this name, so no device can be opened.
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    const auto silence = platform::makeAudio();
    BareStage bare;
    bare.restartWith(*silence);
    FXSounds::init();
    FXSounds::doPlay("Click");
    FXSounds::doStop("Click");
    EXPECT_TRUE(bare.stage->missing().empty());
}

}  // namespace
