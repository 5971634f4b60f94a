#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Nothing if the file cannot be read.
std::optional<std::string> tryRead(const fs::path& file);

/// Throws std::runtime_error naming the file, as `replaceFile` does.
std::string read(const fs::path& file);

/// Writes beside the file and renames, so that a reader sees all of the old bytes or all of the new.
void replaceFile(const fs::path& file, std::string_view bytes);

/// Every file in and below a folder, sorted, but for hidden ones such as an editor's locks.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// 24 hexadecimal digits that stand for the bytes.
std::string hashOf(std::string_view bytes);

}  // namespace bake
