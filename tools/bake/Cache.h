#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "Files.h"

namespace bake {

/// Results kept on disk under the hash of what they were made from. Many threads and processes can share one.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    /// `velloran-escape` in the user's cache folder.
    static Cache ofUser();

    /// A cache within this one, for bulky things of passing use. Opening it deletes what is older than `life`.
    Cache scratch(std::chrono::minutes life) const;

    bool has(const std::string& key) const { return fs::exists(fileOf(key)); }

    /// What is kept under the key, made first if need be. If someone else is making it, waits for theirs.
    std::string get(const std::string& key, const std::function<std::string()>& make) const;

private:
    fs::path fileOf(const std::string& key) const { return folder_ / key.substr(0, 2) / key; }

    fs::path folder_;
};

}  // namespace bake
