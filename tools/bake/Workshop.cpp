/*
 * Shares a list of jobs among threads, and holds failures back until every thread has finished, so
 * that one bad job does not stop the others.
 */
#include "Workshop.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Checker.h"
#include "Lettering.h"

namespace bake {

int Workshop::usualThreads() {
    const char* wish = std::getenv("VELLORAN_JOBS");
    // Text that is no number reads as 0 and falls back to the cores, whose count may itself be
    // reported as 0.
    const int wished = wish ? std::atoi(wish) : 0;
    return wished > 0 ? wished : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void Workshop::run(const std::vector<Job>& jobs) const {
    drawLiningDigits();
    const size_t total = std::ranges::count(jobs, false, &Job::cached);
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    size_t done = 0;
    Faults faults;
    const auto work = [&] {
        // The atomic step gives each index to one thread only.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].work();
                const std::lock_guard lock(mutex);
                if (onProgress && !jobs[i].cached) onProgress(++done, total, jobs[i].subject);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                faults.add(error.what());
            }
        }
    };
    {
        // The calling thread works too, so one fewer is started. Leaving this block joins them,
        // after which faults needs no lock.
        std::vector<std::jthread> hands;
        for (int i = 1; i < threads; ++i) hands.emplace_back(work);
        work();
    }
    faults.throwIfAny();
}

}  // namespace bake
