#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tessark {

/// A small file that is only ever replaced whole. Whenever the process or the power dies, it has its old content or
/// its new one.
class DurableFile {
public:
    DurableFile(std::filesystem::path folder, std::string_view name) : folder_(std::move(folder)), name_(name) {}

    std::filesystem::path path() const { return folder_ / name_; }

    /// Its first bytes, or nothing when it cannot be read. A file that is not there is created empty.
    std::optional<std::string> read(std::size_t atMost) const;

    /// With `keepOld`, what was there stays as "<name>.damaged", or "<name>.damaged2" and so on.
    std::error_code replace(std::string_view bytes, bool keepOld) const;

private:
    bool setAside(int folder) const;

    std::filesystem::path folder_;
    std::string name_;
};

}  // namespace tessark
