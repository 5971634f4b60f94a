#pragma once

#include "Workshop.h"

namespace bake {

/// Bakes a folder of content into a package. The same content gives the same bytes.
///
/// Tells whether the package had to be written. Throws std::runtime_error, and then leaves the old package as it was.
bool pack(const fs::path& content, const fs::path& package, const Workshop& workshop);

}  // namespace bake
