/*
 * Loads sounds by name, mostly on first use, and remembers the playbacks of each so that their
 * volumes can still be changed. A play goes through `doPlay`, which loads if need be, starts a
 * channel and records it with its factor. A switch or the master volume changes a level, and
 * `updateVolumes` then works out each recorded playback anew. All this state outlives a stage, so
 * the housekeeper empties it when the stage closes.
 */
#include "tessark/FXSounds.h"

#include <deque>
#include <map>

#include "stage/Stage.h"
#include "tessark/Main.h"
#include "tessark/save/SaveLoadGame.h"

namespace tessark {
namespace {

const std::string MUSIC = "Melo";
constexpr double MUSIC_FACTOR = 0.6;
constexpr int ENDLESS = 10000;

/// More playbacks of one sound than are ever heard at once.
constexpr std::size_t PLAYBACKS_KEPT = 32;

// The factor is kept apart from the switches, so that the volume can be worked out again when one
// of them changes.
struct Playback {
    platform::Audio::Channel channel;
    double factor;
};

struct Sound {
    double v;
    std::deque<Playback> playbacks;  ///< the latest last; earlier ones may still sound, and must obey the switches
};

std::map<std::string, Sound> sounds;

/// Owns the delayed plays, and leaves nothing behind for the next stage, whose audio knows none of these sounds.
struct Housekeeper : stage::Owner {
    void forgetAll() {
        sounds.clear();
        FXSounds::inited = false;
    }
} housekeeper;

platform::Audio& audio() {
    return stage::Stage::current().host.audio;
}

// The name must be loaded, or `at` throws. Music started by `init` has a factor of 0.6 and a sound
// volume of 0.6, so with everything on it plays at 0.6 * 0.6 * 0.6 = 0.216.
double volumeOf(const std::string& name, double factor) {
    const double switched = name == MUSIC ? MUSIC_FACTOR * FXSounds::musicLevel : FXSounds::effectsLevel;
    return factor * switched * sounds.at(name).v * FXSounds::masterVolume;
}

/// Null when the name has no playback, or its latest got no channel.
Playback* latest(const std::string& name) {
    const auto sound = sounds.find(name);
    if (sound == sounds.end() || sound->second.playbacks.empty()) return nullptr;
    Playback& playback = sound->second.playbacks.back();
    return playback.channel == platform::Audio::Channel::none ? nullptr : &playback;
}

/// Brings every playback in line with the switches. Effects keep their factors; the music takes a new one.
void updateVolumes(double musicFactor) {
    if (Playback* music = latest(MUSIC)) music->factor = musicFactor;
    for (const auto& [name, sound] : sounds) {
        for (const auto& [channel, factor] : sound.playbacks) audio().setVolume(channel, volumeOf(name, factor));
    }
}

void toggle(int& level) {
    level = level == 1 ? 0 : 1;
    updateVolumes(1);
    Main::_instance->saveGame();
}

}  // namespace

void FXSounds::init() {
    sounds.clear();
    addSound(MUSIC, MUSIC_FACTOR);
    // The levels are read before the music starts, because `doPlay` works out its first volume
    // from them.
    effectsLevel = SaveLoadGame::data.effectsLevel;
    musicLevel = SaveLoadGame::data.musicLevel;
    masterVolume = 1;
    inited = true;
    doPlay(MUSIC, 0, ENDLESS, 1, true);
}

void FXSounds::addSound(const std::string& soundName, double v) {
    stage::Stage& stage = stage::Stage::current();
    std::optional<std::string> ogg = stage.package.read("sounds/" + soundName + ".ogg");
    // A sound that cannot be read or loaded gets no entry, which is how `doPlay` sees the failure;
    // the next play tries again.
    if (!ogg || !audio().load(soundName, std::move(*ogg), soundName == MUSIC)) return;
    sounds[soundName].v = v;
    housekeeper.listen(stage.closing, &Housekeeper::forgetAll);
}

void FXSounds::doPlay(const std::string& soundName, int s, int r, double l, bool melo) {
    if (!sounds.contains(soundName)) addSound(soundName);
    if (!sounds.contains(soundName)) {
        stage::trace("Couldnt play " + soundName);
        stage::Stage::current().reportMissing("sound " + soundName);
        return;
    }

    Sound& sound = sounds.at(soundName);
    const double factor = melo ? sound.v : l;
    sound.playbacks.push_back({audio().play(soundName, s, r, volumeOf(soundName, factor)), factor});
    // The 33rd playback pushes out the oldest, which from then on no longer follows the switches.
    if (sound.playbacks.size() > PLAYBACKS_KEPT) sound.playbacks.pop_front();
    // If the play got no channel, this only leaves a trace.
    setVol(soundName, factor);
}

void FXSounds::delayedPlay(double delay, const std::string& soundName, int s, int r, double l, bool melo) {
    // The housekeeper owns the wait, so it does not hang on the caller's life. The volume is
    // worked out when the sound starts, from the switches as they are then.
    housekeeper.after(delay, &doPlay, soundName, s, r, l, melo);
}

void FXSounds::doStop(const std::string& soundName) {
    if (const Playback* playback = latest(soundName)) audio().stop(playback->channel);
}

void FXSounds::setVol(const std::string& soundName, double v) {
    Playback* playback = latest(soundName);
    if (!playback) return stage::trace("Couldnt change volume");
    playback->factor = v;
    audio().setVolume(playback->channel, volumeOf(soundName, v));
}

void FXSounds::setMasterVolume(int value) {
    masterVolume = value;
    updateVolumes(MUSIC_FACTOR);
}

void FXSounds::toggleSound() {
    toggle(effectsLevel);
}

void FXSounds::toggleMusic() {
    toggle(musicLevel);
}

void FXSounds::onAppPause() {
    // Before `init` there is nothing to silence, and `init` sets the master volume itself.
    if (inited) setMasterVolume(0);
}

void FXSounds::onAppResume() {
    if (inited) setMasterVolume(1);
}

}  // namespace tessark
