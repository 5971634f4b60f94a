#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Cache.h"

namespace bake {

struct Job {
    std::string subject;  ///< the source file that it works on
    bool cached = false;
    std::function<void()> work;
};

/// Where and with how many hands the baking is done.
struct Workshop {
    Cache cache = Cache::ofUser();
    std::optional<Cache> layers;  ///< for the layers of pictures that are being worked on
    int threads = usualThreads();

    /// Is told of each finished job that was not in the cache, one call at a time.
    std::function<void(size_t done, size_t total, const std::string& subject)> onProgress;

    /// $VELLORAN_JOBS, or else one for each core.
    static int usualThreads();

    /// Runs all jobs, and then throws one ContentError for those that failed.
    void run(const std::vector<Job>& jobs) const;
};

}  // namespace bake
