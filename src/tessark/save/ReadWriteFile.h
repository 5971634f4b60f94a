#pragma once

#include <string>
#include <string_view>

namespace tessark {

/// The save file: one text, behind its length in bytes as a 16-bit big-endian number.
///
/// A write that fails or is cut off at any point leaves the old text or the new one.
class ReadWriteFile {
public:
    static constexpr std::string_view FILE_NAME = "velloranescapesaveamz.dat";

    /// Creates the file, empty, when there is none. Gives "{ }" when it holds no whole text.
    static std::string load();

    /// Returns at once. The write goes on in the background, and is over at the latest when the stage has closed.
    /// A failure is reported on stderr.
    static void save(std::string_view gameData);

    /// Has the next save keep the present file under another name, for whoever wants to rescue it.
    static void markDamaged();

    /// Waits until all that was saved has been written.
    static void flush();
};

}  // namespace tessark
