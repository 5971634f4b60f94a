/*
 * Plays sounds through SDL_mixer, or stands in silently when no device opens. Loading files a
 * sound under its name, either decoded whole or as a stream; playing looks the name up and starts
 * it on an idle voice or on the single music player. Both kinds draw their channel numbers from
 * one counter, so setVolume and stop can compare a number with the current stream and with the
 * voices, and an outdated stream number matches nothing.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/Desktop.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BYTES_PER_FRAME = 4;  // 16-bit stereo
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 64;

using Chunk = sdl::Owned<Mix_Chunk, Mix_FreeChunk>;

/// The mixer has 128 steps. What is meant to be heard is never rounded down to silence.
int mixerVolume(double volume) {
    // 0.5 gives 64; 0.001 would round to 0 and is raised to 1.
    return volume > 0 ? std::max(1, static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME))) : 0;
}

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keeps the sound device open, if there is one.
class Device {
public:
    Device()
        : open_(subsystem_.running() &&
                Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {}
    Device(const Device&) = delete;
    ~Device() {
        // The subsystem is a member, so it quits only after this body has closed the mixer.
        if (open_) Mix_CloseAudio();
        Mix_Quit();
    }

    bool open() const { return open_; }

private:
    // Declared before open_, whose initialiser needs it running.
    sdl::Subsystem subsystem_{SDL_INIT_AUDIO};
    bool open_;
};

/// SDL_mixer has many voices for decoded sounds, and one for a streamed sound.
class SdlAudio : public Audio {
public:
    // As many mixer channels as there are entries in voices_, so that one index serves both.
    explicit SdlAudio(std::unique_ptr<Device> device) : device_(std::move(device)) { Mix_AllocateChannels(VOICES); }

    bool load(const std::string& name, std::string ogg, bool streamed) override {
        // A name that is taken keeps its first sound, and the new bytes are dropped.
        if (decoded_.contains(name) || streams_.contains(name)) return true;
        if (!ogg.starts_with("OggS")) return false;
        return streamed ? loadStream(name, std::move(ogg)) : loadDecoded(name, ogg);
    }

    Channel play(const std::string& name, int offsetMs, int repeats, double volume) override {
        offsetMs = std::max(offsetMs, 0);
        // The mixer takes -1 as looping for ever, so negative counts are cut to 0.
        repeats = std::max(repeats, 0);
        if (decoded_.contains(name)) return playDecoded(*decoded_.at(name), offsetMs, repeats, volume);
        if (streams_.contains(name)) return playStream(*streams_.at(name).music, offsetMs, repeats, volume);
        return Channel::none;
    }

    void setVolume(Channel channel, double volume) override {
        // Voices not yet used hold none as well, so without this check it would match the first of
        // them.
        if (channel == Channel::none) return;
        if (channel == streaming_) Mix_VolumeMusic(mixerVolume(volume));
        if (const auto voice = voiceOf(channel)) Mix_Volume(*voice, mixerVolume(volume));
    }

    void stop(Channel channel) override {
        if (channel == Channel::none) return;
        if (channel == streaming_) Mix_HaltMusic();
        if (const auto voice = voiceOf(channel)) Mix_HaltChannel(*voice);
    }

private:
    struct Stream {
        // The music reads from these bytes while it plays, so they must live as long as it does.
        std::string ogg;
        sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    };
    struct Voice {
        Channel channel = Channel::none;
        Chunk part;  ///< a view of the sound from the offset on
    };

    bool loadDecoded(const std::string& name, const std::string& ogg) {
        Chunk sound(Mix_LoadWAV_RW(reader(ogg), 1));
        return sound && decoded_.emplace(name, std::move(sound)).second;
    }

    bool loadStream(const std::string& name, std::string ogg) {
        // The bytes move into the map before the music is opened on them, because entries of a
        // std::map stay where they are. Should opening fail, the entry is removed again, so play
        // will not find it.
        Stream& stream = streams_[name];
        stream.ogg = std::move(ogg);
        stream.music.reset(Mix_LoadMUSType_RW(reader(stream.ogg), MUS_OGG, 1));
        if (!stream.music) streams_.erase(name);
        return streams_.contains(name);
    }

    Channel playDecoded(const Mix_Chunk& sound, int offsetMs, int repeats, double volume) {
        // Dividing before multiplying by the frame size keeps the offset on a whole frame: 25 ms
        // is 1102 frames, or 4408 bytes. In 64 bits, as an int would overflow from about 49
        // seconds on.
        const std::int64_t skipped = std::int64_t{offsetMs} * SAMPLE_RATE / 1000 * BYTES_PER_FRAME;
        const int idle = Mix_GroupAvailable(-1);
        // Nothing plays when all voices are busy or the offset lies at or past the end of the
        // sound.
        if (idle < 0 || skipped >= sound.alen) return Channel::none;

        Voice& voice = voices_.at(idle);
        // The new part only points into the sound's samples and copies none. Assigning it frees
        // the part that this idle voice used before.
        voice = {nextChannel(), Chunk(Mix_QuickLoad_RAW(sound.abuf + skipped, sound.alen - skipped))};
        Mix_Volume(idle, mixerVolume(volume));
        return Mix_PlayChannel(idle, voice.part.get(), repeats) < 0 ? Channel::none : voice.channel;
    }

    Channel playStream(Mix_Music& music, int offsetMs, int repeats, double volume) {
        Mix_HaltMusic();
        Mix_VolumeMusic(mixerVolume(volume));
        // Music is given a number of plays, where Mix_PlayChannel takes a number of repeats: 2
        // repeats make 3 plays here.
        const bool started = Mix_FadeInMusicPos(&music, repeats + 1, 0, offsetMs / 1000.0) == 0;
        return streaming_ = started ? nextChannel() : Channel::none;
    }

    // Counts up before use, so the first number is 1 and never equals none.
    Channel nextChannel() { return Channel{++playbacks_}; }

    // A voice keeps its number after the sound has ended, until another playback takes the voice
    // over.
    std::optional<int> voiceOf(Channel channel) const {
        for (int voice = 0; voice < VOICES; ++voice) {
            if (voices_[voice].channel == channel) return voice;
        }
        return std::nullopt;
    }

    // Freeing a voice's part stops the voice, so the voices must go before the sounds that they read.
    std::unique_ptr<Device> device_;
    // The device is declared above these, so it closes only after the sounds and music have been
    // freed.
    std::map<std::string, Chunk> decoded_;
    std::map<std::string, Stream> streams_;
    std::array<Voice, VOICES> voices_;
    Channel streaming_ = Channel::none;
    std::uint64_t playbacks_ = 0;
};

// Applies the same header test as SdlAudio and still hands out fresh channel numbers, even for
// names that were never loaded.
class SilentAudio : public Audio {
public:
    bool load(const std::string&, std::string ogg, bool) override { return ogg.starts_with("OggS"); }
    Channel play(const std::string&, int, int, double) override { return Channel{++playbacks_}; }
    void setVolume(Channel, double) override {}
    void stop(Channel) override {}

private:
    std::uint64_t playbacks_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeAudio() {
    auto device = std::make_unique<Device>();
    if (!device->open()) return std::make_unique<SilentAudio>();
    return std::make_unique<SdlAudio>(std::move(device));
}

}  // namespace platform
