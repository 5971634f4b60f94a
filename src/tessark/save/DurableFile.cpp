/*
 * Replaces a file by writing a draft beside it, forcing that to disk and renaming it over the old
 * name. Each operation opens the folder first and names files relative to that descriptor.
 * Failures come back as an empty optional or an error code taken from errno.
 */
#include "tessark/save/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tessark {
namespace {

/// An open file or folder, or the failure to open one.
class Descriptor {
public:
    Descriptor(int folder, const std::string& name, int flags)
        : number_(openat(folder, name.c_str(), flags | O_CLOEXEC, 0644)) {}
    // A copy would close the same number twice. openFolder can still return one, as its result is
    // built in place.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

Descriptor openFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // A failure here is not lost: the folder then fails to open, and callers notice that.
    std::filesystem::create_directories(folder, ignored);
    return {AT_FDCWD, folder, O_RDONLY | O_DIRECTORY};
}

bool writeToDisk(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Nothing written and no error would otherwise have the writer spin for ever.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Without this the rename could reach the disk before the bytes it points to.
    return fsync(file.number()) == 0;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

std::optional<std::string> DurableFile::read(std::size_t atMost) const {
    const Descriptor folder = openFolder(folder_);
    // If the folder did not open, its number is -1 and this open fails as well, so one check
    // covers both. O_NONBLOCK keeps the open from hanging on a pipe of that name.
    const Descriptor file(folder.number(), name_, O_RDONLY | O_CREAT | O_NONBLOCK);
    if (!file.isOpen()) return std::nullopt;

    std::string bytes(atMost, '\0');
    const ssize_t count = ::read(file.number(), bytes.data(), bytes.size());
    if (count < 0) return std::nullopt;
    bytes.resize(count);
    return bytes;
}

std::error_code DurableFile::replace(std::string_view bytes, bool keepOld) const {
    const Descriptor folder = openFolder(folder_);
    if (!folder.isOpen()) return lastError();
    flock(folder.number(), LOCK_EX);  // a second copy of the game would use the same draft

    const std::string draftName = name_ + ".new";
    const Descriptor draft(folder.number(), draftName, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the draft is complete on disk before the old file is set aside, and the
    // rename comes last.
    const bool replaced = draft.isOpen() && writeToDisk(draft, bytes) && (!keepOld || setAside(folder.number())) &&
                          renameat(folder.number(), draftName.c_str(), folder.number(), name_.c_str()) == 0;
    if (!replaced) {
        // Taken before unlinkat, which may overwrite errno.
        const std::error_code error = lastError();
        unlinkat(folder.number(), draftName.c_str(), 0);
        return error;
    }
    fsync(folder.number());
    return {};
}

bool DurableFile::setAside(int folder) const {
    std::string aside = name_ + ".damaged";
    struct stat taken;
    // Looks for the first free name, so earlier rescued files survive: with ".damaged" and
    // ".damaged2" taken, it settles on ".damaged3".
    for (int n = 2; fstatat(folder, aside.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0; ++n) {
        aside = name_ + ".damaged" + std::to_string(n);
    }
    // A second link leaves no moment without a file, but not everything can be linked.
    return linkat(folder, name_.c_str(), folder, aside.c_str(), 0) == 0 ||
           renameat(folder, name_.c_str(), folder, aside.c_str()) == 0 || errno == ENOENT;
}

}  // namespace tessark
