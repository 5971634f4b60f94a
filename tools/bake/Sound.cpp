/*
 * Turns a Csound score into the bytes of an Ogg Vorbis stream. bakeSound reads the mastering
 * values first, so a score with a bad head fails before any program is started. perform then runs
 * csound as a child process and splits its raw output into channels, master filters, loops or
 * trims and scales these in place, and an Encoder packs them into pages. Failures travel up as
 * std::runtime_error, and bakeSound puts the score's path in front of the message. The stages
 * share no state beyond what they hand on.
 */
#include "Sound.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
constexpr double PEAK_CEILING_DB = -2;  // Vorbis overshoots a little.
constexpr double TAIL_FLOOR_DB = -60;   // Below the sound's own peak.
constexpr float VORBIS_QUALITY = 0.6f;

using Channel = std::vector<float>;
using Audio = std::array<Channel, CHANNELS>;

size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

// For amplitudes, not powers: -60 dB gives 0.001 and -2 dB about 0.794.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// What the comment lines at the head of a score ask for.
struct Mastering {
    double level = 0;
    std::optional<double> loopSeconds;
};

Mastering readMastering(const fs::path& score) {
    std::ifstream file(score);
    if (!file) throw std::runtime_error("cannot be read");
    std::optional<double> level, loop;
    // The head ends at the first line that does not begin with a semicolon, and an empty line ends
    // it too. Comments that are not a word followed by a number are passed over, and a repeated
    // key takes its last value.
    for (std::string line; std::getline(file, line) && line.starts_with(';');) {
        std::istringstream words(line.substr(1));
        std::string key;
        double value = 0;
        if (!(words >> key >> value)) continue;
        if (key == "level") level = value;
        if (key == "loop") loop = value;
    }
    if (!level) throw std::runtime_error("has no '; level' line at its head");
    // This also keeps the loop's length in frames above zero, which foldLoop divides by.
    if (loop && *loop < 0.1) throw std::runtime_error("a loop must last at least 0.1 s");
    return {*level, loop};
}

/// A nameless temporary file that catches one output stream of a child process.
class Capture {
public:
    Capture() {
        if (!file) throw std::runtime_error("cannot make a temporary file");
    }

    int descriptor() const { return fileno(file.get()); }

    std::string contents() const {
        // The child wrote through a duplicate of this descriptor, which shares its file position,
        // so reading has to go back to the start.
        std::rewind(file.get());
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), std::fclose};
};

/// Runs a program to its end and tells whether it succeeded. Its environment is empty, so that no setting of the
/// user's changes the result.
bool run(std::vector<std::string> command, const Capture& output, const Capture& log) {
    // posix_spawnp wants pointers to writable characters and a null at the end. They point into
    // the command, which is therefore taken by value and has to outlive the call.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    char* environment[] = {nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The streams go to files and not to pipes, so the child cannot stall on a full pipe while
    // this side only waits for its end.
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log.descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the result, not in errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot run " + command[0] + ": " + std::generic_category().message(error));

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child is still running, so that case tries
        // again.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Audio perform(const fs::path& score) {
    const fs::path folder = score.parent_path();
    const Capture output, log;
    const bool succeeded =
        run({"csound", "--nodisplays", "--messagelevel=4", "--format=raw", "--format=float", "--output=stdout",
             "--env:INCDIR=" + folder.string(), (folder / "orchestra.orc").string(), score.string()},
            output, log);
    // Csound only warns of a misspelt instrument or a missing parameter, and plays on without it.
    const std::string messages = log.contents();
    if (!succeeded || messages.find("WARNING") != std::string::npos) throw std::runtime_error("csound:\n" + messages);

    const std::string bytes = output.contents();
    Audio audio;
    // The samples are interleaved: 0, 2, 4 go to the first channel and 1, 3, 5 to the second. They
    // are copied out byte by byte, as the string need not be aligned for floats.
    for (size_t i = 0; i < bytes.size() / sizeof(float); ++i) {
        float sample = 0;
        std::memcpy(&sample, bytes.data() + i * sizeof sample, sizeof sample);
        // A single NaN or infinity would spread through the filters into every later sample.
        if (!std::isfinite(sample)) throw std::runtime_error("an instrument is unstable");
        audio[i % CHANNELS].push_back(sample);
    }
    return audio;
}

float peakOf(const Audio& audio) {
    float peak = 0;
    for (const Channel& channel : audio) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// A second-order filter.
struct Biquad {
    double b0, b1, b2, a1, a2;

    static Biquad highPass(double hertz, double q) {
        // The tangent makes up for the way the step to discrete samples bends frequencies, so the
        // corner lands where it was asked for.
        const double k = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
        const double norm = 1 / (1 + k / q + k * k);
        return {norm, -2 * norm, norm, 2 * (k * k - 1) * norm, (1 - k / q + k * k) * norm};
    }

    void apply(Channel& channel) const {
        // The memory starts at zero for each call, so channels do not run into each other.
        double z1 = 0, z2 = 0;
        for (float& sample : channel) {
            const double out = b0 * sample + z1;
            z1 = b1 * sample - a1 * out + z2;
            z2 = b2 * sample - a2 * out;
            sample = static_cast<float>(out);
        }
    }
};

/// The K-weighted loudness of the loudest fifth of a second, which compares a click fairly with a long sound.
double loudnessOf(Audio audio) {
    constexpr Biquad HEAD_SHELF{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
    std::vector<double> power(audio[0].size());
    for (Channel& channel : audio) {
        HEAD_SHELF.apply(channel);
        Biquad::highPass(38, 0.5).apply(channel);
        for (size_t i = 0; i < power.size(); ++i) power[i] += channel[i] * channel[i];
    }
    const size_t window = framesIn(0.2);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // Keeps a running sum over the last 8820 frames, adding the newest and dropping the one
        // that leaves. A shorter sound is still divided by the full window, so one of 0.1 s counts
        // 3 dB below an equally strong one of 0.2 s.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return -0.691 + 10 * std::log10(loudest / static_cast<double>(window));
}

/// Adds whatever sounds after the loop's end onto its start, where it would be heard the second time round.
void foldLoop(Audio& audio, size_t length) {
    for (Channel& channel : audio) {
        // With a loop of 4 s, or 176400 frames, frame 176500 is added to frame 100. A very long
        // tail wraps round several times. The resize then cuts the tail off, or pads a sound
        // shorter than the loop with silence.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

/// Cuts the sound where it has died away, and fades its last moments to nothing.
void trimTail(Audio& audio) {
    const double floor = peakOf(audio) * gainOf(TAIL_FLOOR_DB);
    // Either channel is enough to keep a moment. The search from the end always stops, since the
    // peak itself lies above the floor.
    const auto audible = [&](size_t i) { return std::abs(audio[0][i]) >= floor || std::abs(audio[1][i]) >= floor; };
    size_t length = audio[0].size();
    while (!audible(length - 1)) --length;
    // At most a quarter of the sound, so that a short click keeps its body. Below 4 frames there
    // is no fade and so no division by zero.
    const size_t fade = std::min(length / 4, framesIn(0.25));
    for (Channel& channel : audio) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void master(Audio& audio, const Mastering& mastering) {
    // Silence has no loudness to scale from, and an empty performance ends here as well.
    if (peakOf(audio) == 0) throw std::runtime_error("is silent");
    // This comes before the loop or trim, since an offset would keep the tail above the floor for
    // ever, and a filter starting from rest after the fold would mark the seam.
    for (Channel& channel : audio) Biquad::highPass(28, 0.7).apply(channel);  // No DC, no inaudible rumble.
    if (mastering.loopSeconds) {
        foldLoop(audio, framesIn(*mastering.loopSeconds));
    } else {
        trimTail(audio);
    }
    // Measured last, because folding can raise the peak. The smaller gain wins: a level of -24 for
    // a sound at -30 asks for a factor of 2, but a peak of 0.5 allows only about 1.59, and the
    // sound stays quieter than asked.
    const double gain = std::min(gainOf(mastering.level - loudnessOf(audio)), gainOf(PEAK_CEILING_DB) / peakOf(audio));
    for (Channel& channel : audio) {
        for (float& sample : channel) sample *= static_cast<float>(gain);
    }
}

/// Writes one Ogg Vorbis stream into memory.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, CHANNELS, SAMPLE_RATE, VORBIS_QUALITY) != 0) {
            // The destructor does not run when a constructor throws, so this has to be cleared
            // here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, SERIAL_NUMBER);
    }

    // The Vorbis structures point to one another, so a copy would refer to the members of the
    // first object.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // In reverse order of the setup, as the later structures rely on the earlier ones.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    // Callable only on a temporary, since the stream is ended and its bytes are moved out.
    std::string encode(const Audio& audio) && {
        writeHeaders();
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        for (size_t start = 0; start < audio[0].size(); start += CHUNK) {
            const int count = static_cast<int>(std::min(CHUNK, audio[0].size() - start));
            float** buffers = vorbis_analysis_buffer(&state, count);
            for (size_t c = 0; c < CHANNELS; ++c) std::copy_n(audio[c].data() + start, count, buffers[c]);
            writeFrames(count);
        }
        writeFrames(0);  // Ends the stream.
        flushPages();
        return std::move(bytes);
    }

private:
    static constexpr int SERIAL_NUMBER = 1;  // Customarily random; fixed so that the bytes repeat.
    static constexpr size_t CHUNK = 4096;

    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // The format wants the sound to begin on a fresh page, so the headers are not left to
        // share one with it.
        flushPages();
    }

    void writeFrames(int count) {
        vorbis_analysis_wrote(&state, count);
        // The encoder holds frames back until it has seen what follows, so a call may yield no
        // block or several. The rest comes out after the count of 0.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
            for (ogg_page page; ogg_stream_pageout(&stream, &page);) append(page);
        }
    }

    void flushPages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page);) append(page);
    }

    // Copies at once, because a page points into the stream's own memory, which the next call may
    // reuse.
    void append(const ogg_page& page) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }

    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

std::vector<fs::path> soundInputs(const fs::path& score) {
    std::vector<fs::path> inputs{score};
    // Made absolute, because a bare file name has an empty parent, which cannot be listed.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(score).parent_path())) {
        if (entry.path().extension() == ".orc") inputs.push_back(entry.path());
    }
    // Folders are listed in no fixed order, so sorting keeps the result the same from run to run.
    // The score stays first.
    std::sort(inputs.begin() + 1, inputs.end());
    return inputs;
}

std::string bakeSound(const fs::path& score) {
    try {
        const Mastering mastering = readMastering(score);
        Audio audio = perform(fs::absolute(score));
        master(audio, mastering);
        return Encoder().encode(audio);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(score.string() + ": " + error.what());
    }
}

}  // namespace bake
