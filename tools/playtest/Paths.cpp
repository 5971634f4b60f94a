/*
 * Supplies two paths fixed at build time, and creates and deletes temporary folders.
 */
#include "playtest/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

std::filesystem::path packageFile() {
    return VELLORAN_PACKAGE;
}

std::filesystem::path sourceFolder() {
    return VELLORAN_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velloran-XXXXXX";
    // Writes the chosen name over the X's, so name holds the real folder afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
