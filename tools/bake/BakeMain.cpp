/*
 * Command line of the baker: reads two paths and the number of threads, then packs the content
 * folder. It returns 2 for wrong usage and 1 for an error.
 */
#include <cstdlib>
#include <iostream>

#include "Pack.h"

namespace {

/// A line for every fiftieth of the work: a log stays short, and whoever waits sees it move.
void showProgress(size_t done, size_t total, const std::string& subject) {
    // With a total of 200, only every fourth call prints. The count must start at 1, since 0 - 1
    // wraps around.
    if (done * 50 / total == (done - 1) * 50 / total) return;
    std::cout << "Baking " << done << '/' << total << ' ' << bake::fs::path(subject).filename().string() << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    bake::Workshop workshop{.onProgress = showProgress};
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.starts_with("-j")) {
            // Takes both "-j8" and "-j 8". A last "-j" without a number gives 0, which leads to
            // the usage message.
            workshop.threads = std::atoi(word == "-j" && i + 1 < argc ? argv[++i] : word.c_str() + 2);
        } else {
            paths.push_back(word);
        }
    }
    if (paths.size() != 2 || workshop.threads < 1) {
        std::cerr << "usage: bake CONTENT_DIR OUT.pak [-j N]\n";
        return 2;
    }
    if (bake::pack(paths[0], paths[1], workshop)) std::cout << "Wrote " << paths[1] << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
