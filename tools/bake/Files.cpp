/*
 * Reads, replaces, lists and hashes whole files. Reading fails softly through an empty optional or
 * loudly through an exception built on it, and writing goes through a draft that is renamed over
 * the target.
 */
#include "Files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace bake {

std::optional<std::string> tryRead(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string, not a failure. A file that has shrunk since its size
    // was taken does fail.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string read(const fs::path& file) {
    auto bytes = tryRead(file);
    if (!bytes) throw std::runtime_error(file.string() + ": cannot be read");
    return std::move(*bytes);
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    // Threads that write the same file at once each get a draft of their own.
    const fs::path draft = file.string() + "." + std::to_string(gettid()) + ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so the test of the stream below also sees errors in the last buffered
    // bytes.
    out.close();
    std::error_code error;
    if (out) fs::rename(draft, file, error);
    if (!out || error) {
        fs::remove(draft, error);
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": is no folder");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    std::ranges::sort(files);
    return files;
}

std::string hashOf(std::string_view bytes) {
    const std::unique_ptr<char, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    // The first 24 of the 64 digits, 96 bits, copied before the original is freed.
    return {digits.get(), 24};
}

}  // namespace bake
