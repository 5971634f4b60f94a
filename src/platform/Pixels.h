#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), alpha premultiplied.
struct Pixels {
    Size size;
    std::vector<std::uint8_t> rgba;
};

/// Decodes a WebP, PNG or JPEG file. Gives nothing for bytes that are no such picture or one beyond 8192 pixels a
/// side. Safe on any thread.
std::optional<Pixels> decodePicture(std::string_view bytes);

/// Hands back to the system what the allocator keeps of freed memory. Pictures come and go by the megabyte, and it
/// would otherwise keep several times what is in use. It takes a while: for a worker thread.
void returnFreedMemory();

bool savePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace platform
