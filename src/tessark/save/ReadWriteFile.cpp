/*
 * Frames the game's text with a length prefix and hands it to a single background writer, which
 * replaces the file. Loading waits for pending writes, then checks the frame and notes whether the
 * file is damaged. That note is shared with the writer, which passes it on as the wish to keep the
 * old file.
 */
#include "tessark/save/ReadWriteFile.h"

#include <atomic>
#include <iostream>
#include <thread>

#include "stage/Stage.h"
#include "tessark/save/DurableFile.h"

namespace tessark {
namespace {

constexpr std::size_t PREFIX_BYTES = 2;
constexpr std::size_t LONGEST_TEXT = 0xFFFF;

std::string pack(std::string_view text) {
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)}.append(text);
}

std::optional<std::string> unpack(const std::string& bytes) {
    if (bytes.size() < PREFIX_BYTES) return std::nullopt;
    // The casts stop bytes from 0x80 up turning negative. Bytes 0x01 and 0x2C give 256 + 44 = 300.
    const std::size_t length = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    if (bytes.size() < PREFIX_BYTES + length) return std::nullopt;
    return bytes.substr(PREFIX_BYTES, length);
}

DurableFile saveFile() {
    return {stage::Stage::current().host.system.storageFolder(), ReadWriteFile::FILE_NAME};
}

/// Writes in the background. Each write first waits for the one before it, so the last save wins.
class Writer : public stage::Owner {
public:
    std::atomic<bool> damaged = false;

    void start(DurableFile file, std::string bytes) {
        listen(stage::Stage::current().closing, &Writer::finish);
        // Moving latest_ into the lambda empties it before the new thread is assigned; otherwise
        // the assignment would join the old thread and block the caller.
        latest_ = std::jthread(
            [this, before = std::move(latest_), file = std::move(file), bytes = std::move(bytes)]() mutable {
                if (before.joinable()) before.join();
                write(file, bytes);
            });
    }

    void finish() {
        if (latest_.joinable()) latest_.join();
    }

private:
    void write(const DurableFile& file, const std::string& bytes) {
        if (const std::error_code error = file.replace(bytes, damaged)) {
            std::cerr << "The game could not be saved to " + file.path().string() + ": " + error.message() + "\n";
        } else {
            // Cleared only on success, so after a failed write the next one still keeps the
            // damaged file.
            damaged = false;
        }
    }

    std::jthread latest_;
};

Writer writer;

}  // namespace

std::string ReadWriteFile::load() {
    flush();
    const std::optional<std::string> bytes = saveFile().read(PREFIX_BYTES + LONGEST_TEXT);
    const std::optional<std::string> text = bytes ? unpack(*bytes) : std::nullopt;
    const bool neverWritten = bytes && bytes->empty();
    // An unreadable file counts as damaged too; an empty one is merely new.
    writer.damaged = !text && !neverWritten;
    return text.value_or("{ }");
}

void ReadWriteFile::save(std::string_view gameData) {
    if (gameData.size() > LONGEST_TEXT) {
        std::cerr << "The game could not be saved: its record is too long\n";
        return;
    }
    writer.start(saveFile(), pack(gameData));
}

void ReadWriteFile::markDamaged() {
    writer.damaged = true;
}

void ReadWriteFile::flush() {
    writer.finish();
}

}  // namespace tessark
