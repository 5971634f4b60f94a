#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Every file that the baked sound depends on: the score and the orchestra files beside it.
std::vector<std::filesystem::path> soundInputs(const std::filesystem::path& score);

/// Plays a Csound score on the `orchestra.orc` beside it, masters the result and returns it as Ogg Vorbis.
///
/// Comment lines at the head of the score steer the mastering: `; level -24` is the loudness of the loudest moment
/// in LUFS, and `; loop 4` makes a seamless loop of that many seconds. The same sources give the same bytes.
/// Throws std::runtime_error naming the score. Safe on several threads at once.
std::string bakeSound(const std::filesystem::path& score);

}  // namespace bake
