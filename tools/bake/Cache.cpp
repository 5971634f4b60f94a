/*
 * Keeps results in files that end in a checksum. A lookup first reads without a lock. Only when
 * that fails does it take a lock for the key, look again, and make and store the result.
 */
#include "Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <system_error>

namespace bake {
namespace {

/// Held by one thread of one process at a time. The system lets go of it if that process dies.
class FileLock {
public:
    explicit FileLock(fs::path file)
        : file_(std::move(file)), descriptor_(open(file_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        // A constructor that throws gets no destructor call, so nothing is unlinked or closed
        // here.
        if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), file_.string());
        flock(descriptor_, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        unlink(file_.c_str());
        close(descriptor_);
    }

private:
    // Has to stay before the descriptor, which is opened from this path.
    fs::path file_;
    int descriptor_;
};

// Each entry ends in a checksum, so that one which a power cut has spoilt is made again and not packed.
constexpr size_t SEAL_SIZE = sizeof(std::uint32_t);

std::string sealOf(std::string_view bytes) {
    // Starting from 1 gives empty content the sum 1. From 0 it would be 0, and a file of four zero
    // bytes would pass as a good entry.
    const auto sum = static_cast<std::uint32_t>(crc32_z(1, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    return {reinterpret_cast<const char*>(&sum), SEAL_SIZE};
}

std::optional<std::string> readSealed(const fs::path& file) {
    auto bytes = tryRead(file);
    if (!bytes || bytes->size() < SEAL_SIZE) return std::nullopt;
    const std::string seal = bytes->substr(bytes->size() - SEAL_SIZE);
    bytes->resize(bytes->size() - SEAL_SIZE);
    if (seal != sealOf(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

Cache Cache::ofUser() {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CACHE_HOME counts as unset.
    const fs::path base = caches && *caches ? caches : home ? fs::path(home) / ".cache" : fs::current_path();
    return Cache(base / "velloran-escape");
}

Cache Cache::scratch(std::chrono::minutes life) const {
    const fs::path folder = folder_ / "scratch";
    const auto oldest = fs::file_time_type::clock::now() - life;
    std::error_code gone;  // Others may be tidying too.
    for (fs::recursive_directory_iterator entry(folder, gone), end; entry != end; entry.increment(gone)) {
        // When the time cannot be read, the call returns the earliest time there is, which looks
        // old. Hence the last test for an error.
        if (entry->is_regular_file(gone) && entry->last_write_time(gone) < oldest && !gone) fs::remove(*entry, gone);
    }
    return Cache(folder);
}

std::string Cache::get(const std::string& key, const std::function<std::string()>& make) const {
    const fs::path file = fileOf(key);
    if (auto kept = readSealed(file)) return std::move(*kept);
    fs::create_directories(file.parent_path());
    const FileLock lock(file.string() + ".lock");
    // Another thread or process may have stored the result while this one waited for the lock.
    if (auto kept = readSealed(file)) return std::move(*kept);
    std::string made = make();
    replaceFile(file, made + sealOf(made));
    return made;
}

}  // namespace bake
