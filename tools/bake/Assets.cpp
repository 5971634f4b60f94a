/*
 * Turns SVG files into layouts and WebP pictures in three stages. All files are checked and
 * planned first, and any fault ends the run there. The pictures that the plans ordered are then
 * painted as jobs of the workshop, and the results are finally put into the layouts by id.
 */
#include "Assets.h"

#include "Checker.h"
#include "Painter.h"
#include "Planner.h"

namespace bake {
namespace {

using Paintings = std::map<std::string, Painting>;

std::map<fs::path, stage::Layout> planAll(const std::vector<fs::path>& files, Sources& sources, Planner& planner) {
    Faults faults;
    Checker checker(sources, faults);
    std::map<fs::path, fs::path> fileOfAsset;
    std::map<fs::path, stage::Layout> layouts;
    for (const fs::path& path : files) {
        faults.attempt([&] {
            const SourceFile& file = sources.file(path);
            // Files that are not assets are checked as well, before they are passed over.
            const bool sound = checker.isSound(file.root());
            if (!file.isAsset()) return;
            // The name is the file name without folder or extension, so a/door.svg and b/door.svg
            // collide. The first keeps it.
            if (const auto [first, isNew] = fileOfAsset.emplace(path.stem(), path); !isNew) {
                throw file.root().error("the asset's name is taken by " + first->second.string());
            }
            if (sound) layouts[path] = planner.plan(file);
        });
    }
    faults.throwIfAny();
    return layouts;
}

void hang(const Paintings& paintings, stage::Layout& layout) {
    if (layout.picture) {
        // The id has to be read before the picture that holds it is replaced.
        const Painting& painting = paintings.at(layout.picture->id);
        layout.picture = painting.picture;
        layout.hit = painting.hit;
    }
    for (stage::Layout& child : layout.children) hang(paintings, child);
}

}  // namespace

BakedAssets bakeAssets(const std::vector<fs::path>& files, const Workshop& workshop) {
    Sources sources;
    Inliner inliner(sources);
    Planner planner(sources, inliner);
    BakedAssets baked{planAll(files, sources, planner)};

    Paintings paintings;
    std::vector<Job> jobs;
    for (const auto& order : planner.artwork()) {
        // Map entries stay where they are as others are added, so the pointer holds. Each job
        // writes to its own entry and none changes the map.
        Painting* painting = &paintings[order.first];
        jobs.push_back({order.second.origin, workshop.cache.has(order.first),
                        [&, painting] { *painting = paint(order.second, inliner, workshop); }});
    }
    workshop.run(jobs);

    for (auto& [file, layout] : baked.layouts) hang(paintings, layout);
    for (auto& [id, painting] : paintings) {
        if (painting.picture) baked.pictures[id] = std::move(painting.webp);
    }
    return baked;
}

}  // namespace bake
