#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Plays Ogg Vorbis sounds, each playback on a channel of its own.
class Audio {
public:
    /// Names one playback and is never given out twice, so acting on one that has ended does nothing.
    enum class Channel : std::uint64_t { none };

    virtual ~Audio() = default;

    /// Keeps a sound under a name. A streamed one is decoded as it plays. False when the bytes are no sound.
    virtual bool load(const std::string& name, std::string ogg, bool streamed) = 0;

    /// Plays from `offsetMs` on and then `repeats` more times, without a gap.
    virtual Channel play(const std::string& name, int offsetMs, int repeats, double volume) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
};

}  // namespace platform
