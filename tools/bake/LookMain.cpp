/*
 * Draws baked assets into one PNG, so that a layout can be looked at in a chosen state. The
 * command line becomes a Request, its asset names become SVG files, and look bakes just those.
 * Parts then indexes the entries of the baked layouts by path, and the options change these
 * entries in place through its pointers. The preview reads the same layouts, so it has to be made
 * after the last change.
 */
#include <iostream>

#include "Keys.h"
#include "Preview.h"

namespace {

using namespace bake;
using stage::Layout;

constexpr const char* USAGE = R"(usage: look ASSET[,ASSET...] OUT.png [options]
  --show a,b.c  --hide a,b.c    parts, by name or by the end of their path
  --frame part=N  --frame N     a frame of one clip, or of all others
  --set part.rotation=30        also x, y, scale, scaleX, scaleY and alpha
  --guides                      press areas, pivots and the safe area
  --scale 2                     pixels a unit
  --content DIR
)";

// The views point into argv and stay valid only as long as those strings do.
struct Request {
    std::vector<std::string_view> assets, shown, hidden, frames, settings;
    fs::path output;
    fs::path content = VELLORAN_CONTENT_DIR;
    double scale = 1;
    bool guides = false;
};

std::optional<Request> parseRequest(const std::vector<std::string_view>& words) {
    Request request;
    const std::map<std::string_view, std::vector<std::string_view>*> lists{{"--show", &request.shown},
                                                                           {"--hide", &request.hidden},
                                                                           {"--frame", &request.frames},
                                                                           {"--set", &request.settings}};
    std::vector<std::string_view> plain;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // An option that lacks its value matches no branch below and ends in the usage text. A
        // value may itself begin with a dash, as it is taken without a look.
        const bool hasValue = i + 1 < words.size();
        if (!word.starts_with('-')) {
            plain.push_back(word);
        } else if (word == "--guides") {
            request.guides = true;
        } else if (word == "--scale" && hasValue) {
            request.scale = parsePositive(words[++i]);
        } else if (word == "--content" && hasValue) {
            request.content = words[++i];
        } else if (lists.contains(word) && hasValue) {
            std::ranges::copy(split(words[++i], ","), std::back_inserter(*lists.at(word)));
        } else {
            return std::nullopt;
        }
    }
    if (plain.size() != 2 || (request.assets = split(plain[0], ",")).empty()) return std::nullopt;
    request.output = plain[1];
    return request;
}

std::vector<fs::path> filesOf(const Request& request) {
    const std::vector<fs::path> all = filesBelow(request.content);
    std::vector<fs::path> files;
    for (const std::string_view asset : request.assets) {
        // A bare "door" finds the first content file called door.svg. A word such as
        // "art/door.svg" finds nothing here and is then taken as a path of its own.
        const auto found = std::ranges::find(all, fs::path(std::string(asset) + ".svg"), &fs::path::filename);
        if (found == all.end() && !asset.ends_with(".svg")) throw std::runtime_error("no asset " + std::string(asset));
        const fs::path file = found == all.end() ? fs::path(asset) : *found;
        if (std::ranges::count(files, file) == 0) files.push_back(file);
    }
    return files;
}

/// Every entry of the layouts with its path, such as ".Room1.door.knob". An unnamed one has an empty path.
class Parts {
public:
    // Keeps pointers into the layouts, so `assets` must outlive this object and no list of
    // children may change its size meanwhile.
    explicit Parts(BakedAssets& assets) {
        for (auto& [file, layout] : assets.layouts) add(layout, "");
    }

    const std::vector<std::pair<std::string, Layout*>>& all() const { return parts_; }

    std::vector<Layout*> called(std::string_view name) const {
        std::vector<Layout*> found;
        for (const auto& [path, part] : parts_) {
            // The dot in front makes whole names match: "knob" finds ".Room1.door.knob" but not
            // ".Room1.doorknob".
            if (path.ends_with('.' + std::string(name))) found.push_back(part);
        }
        if (found.empty()) throw std::runtime_error("no part " + std::string(name));
        return found;
    }

private:
    // An unnamed entry adds nothing to the path, so its children are found as if they stood
    // directly in its parent.
    void add(Layout& layout, std::string path) {
        if (!layout.name.empty()) path += '.' + layout.name;
        parts_.emplace_back(layout.name.empty() ? "" : path, &layout);
        for (Layout& child : layout.children) add(child, path);
    }

    std::vector<std::pair<std::string, Layout*>> parts_;
};

void showFrames(const Parts& parts, const std::vector<std::string_view>& wishes) {
    std::map<Layout*, int> chosen;
    int usual = 1;
    for (const std::string_view wish : wishes) {
        const size_t equals = wish.find('=');
        if (equals == std::string_view::npos) {
            usual = parseFrame(wish);
            continue;
        }
        for (Layout* part : parts.called(wish.substr(0, equals))) chosen[part] = parseFrame(wish.substr(equals + 1));
    }
    for (const auto& [path, part] : parts.all()) {
        // The common frame wraps round the length of each clip: frame 7 of a clip with 3 frames
        // gives (7 - 1) % 3 + 1 = 1. A frame chosen by name is passed on unwrapped.
        showFrame(*part, chosen.contains(part) ? chosen[part] : (usual - 1) % part->frames + 1);
    }
}

void applySetting(const Parts& parts, std::string_view setting) {
    // Takes the last dot before the equals sign, so "door.scale=1.5" is split after "door" and not
    // inside 1.5.
    const size_t dot = setting.rfind('.', setting.find('='));
    if (dot == std::string_view::npos) throw std::runtime_error("expected part.property=value");
    // Borrows the syntax of data-keys: "scale=1.5" becomes the key "1: scale=1.5", which is then
    // read at frame 1.
    const Tracks tracks = parseKeys("1: " + std::string(setting.substr(dot + 1)));
    for (Layout* part : parts.called(setting.substr(0, dot))) {
        const Placement placement = Placement{part->pose, part->alpha}.at(1, tracks);
        part->pose = placement.pose;
        part->alpha = placement.alpha;
    }
}

void look(const Request& request) {
    const std::vector<fs::path> files = filesOf(request);
    BakedAssets baked = bakeAssets(files, {.layers = Cache::ofUser().scratch(std::chrono::minutes(15))});
    std::vector<const Layout*> assets;
    for (const fs::path& file : files) {
        if (!baked.layouts.contains(file)) throw std::runtime_error(file.string() + ": has no viewBox");
        assets.push_back(&baked.layouts.at(file));
    }

    const Parts parts(baked);
    showFrames(parts, request.frames);
    for (const std::string_view name : request.shown) {
        for (Layout* part : parts.called(name)) part->visible = true;
    }
    // Comes after the shown parts, so a part named in both lists ends up hidden.
    for (const std::string_view name : request.hidden) {
        for (Layout* part : parts.called(name)) part->visible = false;
    }
    // Each setting starts from the pose and alpha that the part has by now, so several settings of
    // one part build on each other.
    for (const std::string_view setting : request.settings) applySetting(parts, setting);

    const Preview preview(baked, request.scale, request.guides);
    replaceFile(request.output, (assets.size() == 1 ? preview.single(*assets[0]) : preview.sheet(assets)).toPng());
}

}  // namespace

int main(int argc, char** argv) try {
    // Wrong usage ends with status 2, and an exception, from parsing as from baking, with status
    // 1.
    const auto request = parseRequest({argv + 1, argv + argc});
    if (!request) {
        std::cerr << USAGE;
        return 2;
    }
    look(*request);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
