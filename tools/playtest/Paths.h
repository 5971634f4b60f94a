#pragma once

#include <filesystem>

namespace playtest {

/// The package that this build plays.
std::filesystem::path packageFile();

/// The top of the checkout.
std::filesystem::path sourceFolder();

/// A new, empty folder that is deleted with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace playtest
