#pragma once

#include <string>

namespace tessark {

/// Plays the package's sounds by name, under the player's two switches. A sound that is switched off still plays,
/// silently, so that it is heard if the switch comes on meanwhile.
class FXSounds {
public:
    /// The switches: 1 is on and 0 is off.
    static inline int effectsLevel = 1;
    static inline int musicLevel = 1;

    /// 0 while the app is in the background or a video shows.
    static inline int masterVolume = 1;

    static inline bool inited = false;

    /// Takes the switches from the save record and starts the music.
    static void init();

    /// Loads a sound and gives it a volume factor of its own. Playing a sound does this when it has to.
    static void addSound(const std::string& soundName, double v = 1);

    /// Plays from `s` milliseconds on, with `r` repeats, at the volume factor `l`. The music (`melo`) ignores `l`.
    static void doPlay(const std::string& soundName, int s = 0, int r = 0, double l = 1, bool melo = false);
    static void delayedPlay(double delay, const std::string& soundName, int s = 0, int r = 0, double l = 1,
                            bool melo = false);

    /// These two act on the latest playback of the name only.
    static void doStop(const std::string& soundName);
    static void setVol(const std::string& soundName, double v = 1);

    static void setMasterVolume(int value = 1);

    /// Both save the game.
    static void toggleSound();
    static void toggleMusic();

    static void onAppPause();
    static void onAppResume();
};

}  // namespace tessark
