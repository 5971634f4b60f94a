/*
 * Walks the elements of an SVG asset and plans a tree of layouts, along with the artwork to be
 * painted for it. visit sorts each element: one with marks becomes an entry, a group that merely
 * holds entries is dissolved into its parent's entry, and anything else joins the run of markup
 * being collected. A Setting carries what is inherited downwards and is copied at each level, so
 * siblings don't affect each other. An Entry is shared by all that is drawn into it. finishRun
 * turns a run into artwork, which the planner collects by id across assets.
 */
#include "Planner.h"

#include <array>
#include <set>

#include "Keys.h"
#include "Run.h"

namespace bake {
namespace {

constexpr double USUAL_DENSITY = 1.5;
// Painter.cpp compares the height of a view with the same number when it looks for backgrounds.
constexpr double VIEW_HEIGHT = 750;

}  // namespace

/// What an element inherits from all that is around it.
struct Planner::Setting {
    std::vector<Element> lineage;
    std::vector<Wrapper> wrappers;
    Matrix toEntry;  ///< the transforms of the groups dissolved since the nearest entry
    double scale = 1;
    double density = USUAL_DENSITY;
    bool hidden = false;
    bool pressable = true;
    bool pressArea = false;

    // The lineage grows even without attributes, because text styles are looked up there. Filters,
    // clips and masks depend on coordinates, so their wrapper remembers toEntry, which must
    // already include the group's own transform.
    void enter(const Element& group, const std::string& attributes) {
        lineage.push_back(group);
        if (attributes.empty()) return;
        const bool hasEffect = group.has("filter") || group.has("clip-path") || group.has("mask");
        wrappers.push_back(
            {group.node.internal_object(), attributes, hasEffect ? std::optional(toEntry) : std::nullopt});
    }

    /// Changes to the coordinates of an entry that stands at `placed`.
    void moveInto(const Matrix& placed) {
        // Re-expresses each space in the coordinates of the new entry: a space shifted by 10 in
        // the parent is shifted by -20 in an entry that is placed at 30.
        for (Wrapper& wrapper : wrappers) {
            if (wrapper.space) wrapper.space = placed.inverse() * *wrapper.space;
        }
        toEntry = {};
        // The entry's layout has taken over the hiding by now. Its own artwork is still planned,
        // so that it can be shown later.
        hidden = false;
    }
};

/// An entry of the layout while it is being filled.
struct Planner::Entry {
    stage::Layout layout;
    // The view in it is in the coordinates of this entry.
    Artwork order;  ///< for each of its pictures, but for the markup
    Run run;
    int highestFrame = 1;
    std::set<std::string> names;
    std::vector<std::pair<Element, std::string>> masksWanted;

    void addArtwork(const Setting& setting, const std::string& markup) {
        // Keeps unpressable pieces out of the hit shape of an entry that does take presses. This
        // reads layout.mouseEnabled, so fill has to set it before it visits any members. Empty
        // markup stays empty, or it would count as artwork.
        const bool letsPressesThrough = !setting.pressable && layout.mouseEnabled && !markup.empty();
        run.add(setting.wrappers, setting.toEntry,
                letsPressesThrough ? R"(<g pointer-events="none">)" + markup + "</g>" : markup);
    }
};

stage::Layout Planner::plan(const SourceFile& asset) {
    const Element root = asset.root();
    const Rect box = parseRect(root["viewBox"]);
    Entry entry{.layout = {.name = asset.path.stem().string(), .box = box},
                .order = {.view = box, .cutToView = true, .origin = asset.path.string()}};
    fill(entry, root, Marks::of(root), {});
    return std::move(entry.layout);
}

void Planner::visit(const Element& element, const Setting& setting, Entry& entry) {
    if (Marks::makeEntry(element)) {
        addEntry(element, setting, entry);
    } else if (holdsEntries(element)) {
        // Comes before the test for hiding: entries in a hidden group are still made, but
        // invisible, while its loose artwork is left out.
        dissolve(element, setting, entry);
    } else if (!setting.hidden) {
        entry.addArtwork(setting, inliner_.flat(element));
    }
}

void Planner::dissolve(const Element& group, Setting setting, Entry& entry) {
    const Marks marks = Marks::of(group);
    setting.toEntry = setting.toEntry * marks.transform;
    setting.hidden |= marks.hidden;
    setting.pressable = marks.pressable.value_or(setting.pressable);
    // Nothing in the layout stands for a dissolved group, so its opacity has to go into the
    // markup.
    setting.enter(group,
                  inliner_.paintOf(group) + (marks.opacity == 1 ? "" : attributeText("opacity", group["opacity"])));
    for (const Element& member : membersOf(group)) visit(member, setting, entry);
}

void Planner::addEntry(const Element& element, Setting setting, Entry& parent) {
    // Closes what was drawn so far, so that it lies beneath the new entry.
    finishRun(parent);

    Element body = element;
    Marks marks = Marks::of(element);
    // Merges a chain of `use` elements and the part at its end into one entry. The transform of
    // the `use` goes into a copy of the setting, because it is also in `marks` and would otherwise
    // count twice in `placed`.
    while (const auto used = partUsedBy(body)) {
        Setting atUse = setting;
        atUse.toEntry = setting.toEntry * marks.transform;
        atUse.enter(body, inliner_.paintOf(body));
        setting.lineage = std::move(atUse.lineage);
        setting.wrappers = std::move(atUse.wrappers);
        marks.absorb(Marks::of(body = *used));
    }
    if (marks.name && !parent.names.insert(*marks.name).second) {
        throw element.error("the name \"" + *marks.name + "\" is used twice among the parts of " +
                            (parent.layout.name.empty() ? "a clip" : parent.layout.name));
    }
    // Checked at the end of fill, as the mask may come after the part that it masks.
    if (marks.mask) parent.masksWanted.emplace_back(element, marks.mask == marks.name ? "" : *marks.mask);

    const Matrix placed = setting.toEntry * marks.transform;
    const Marks::Span shownOn = marks.shownOn.value_or(Marks::Span{});
    Entry entry{.layout = {.name = marks.name.value_or(""),
                           .pose = stage::Pose::of(placed),
                           .visible = !marks.hidden && !setting.hidden,
                           .mask = marks.mask.value_or(""),
                           .firstFrame = shownOn.first,
                           .lastFrame = shownOn.last,
                           .tracks = seenThrough(setting.toEntry, stage::Pose::of(marks.transform), marks.tracks)},
                .order = {.origin = parent.order.origin}};
    // A part shown on frames 3-7 makes its parent at least 7 frames long, unless data-frames says
    // otherwise.
    parent.highestFrame = std::max({parent.highestFrame, shownOn.last, lastKeyFrame(marks.tracks)});

    if (const auto& view = parent.order.view; view && marks.tracks.empty()) {
        // Cutting loses what lies beyond the view, so a part with a name, a class or keys, which
        // may be moved, is left whole. An uncut part keeps a full-height view only if it is not
        // displaced, so that the painter can still recognise a background. A view from 0 to 1000
        // becomes -100 to 900 in a part placed at 100.
        entry.order.cutToView = parent.order.cutToView && !marks.name && !marks.className && placed.upright();
        if (entry.order.cutToView || (placed == Matrix{} && view->height >= VIEW_HEIGHT)) {
            entry.order.view = placed.inverse() * *view;
        }
    }
    // A part shown at scale 2 is painted at 1.5 * 2 = 3 pixels a unit. A scale of zero is passed
    // over, as it would wipe out the density of everything inside.
    if (const double scale = largestScale(entry.layout.pose, entry.layout.tracks); scale > 0) setting.scale *= scale;
    setting.moveInto(placed);
    fill(entry, body, marks, std::move(setting));
    parent.layout.children.push_back(std::move(entry.layout));
}

void Planner::fill(Entry& entry, const Element& element, const Marks& marks, Setting setting) {
    setting.density = marks.density.value_or(setting.density);
    setting.pressable = marks.pressable.value_or(setting.pressable);
    setting.pressArea |= marks.area;
    // A press area is never painted, so the effects and opacity around it must not change its
    // shape.
    if (marks.area) setting.wrappers.clear();
    // Rounds to three decimals, so 1.5 * 0.3333 becomes 0.5, and never lets the density reach
    // zero.
    entry.order.density = std::max(0.01, std::round(setting.density * setting.scale * 1000) / 1000);
    entry.order.pressArea = setting.pressArea;

    stage::Layout& layout = entry.layout;
    layout.className = marks.className.value_or(marks.label ? "LabelClip" : "");
    layout.label = marks.label.value_or("");
    layout.alpha = marks.opacity;
    layout.mouseEnabled = setting.pressable;
    layout.blend = marks.blend.value_or(stage::Blend::normal);
    layout.crop = marks.crop;

    if (marks.textBox) {
        setting.lineage.push_back(element);
        layout.text = textStyleOf(setting.lineage, *marks.textBox);
    } else if (holdsEntries(element)) {
        setting.enter(element, inliner_.paintOf(element));
        for (const Element& member : membersOf(element)) visit(member, setting, entry);
    } else {
        entry.addArtwork(setting, inliner_.unplaced(element));
    }
    finishRun(entry);

    // Only now have all members raised highestFrame and entered their names.
    layout.frames = marks.frames.value_or(entry.highestFrame);
    for (const auto& [masked, mask] : entry.masksWanted) {
        if (!entry.names.contains(mask)) throw masked.error("data-mask names no sibling part");
    }
}

void Planner::finishRun(Entry& entry) {
    Artwork artwork = entry.order;
    artwork.markup = entry.run.take();
    if (artwork.markup.empty()) return;
    const stage::BakedPicture picture{.id = artwork.id()};
    // emplace keeps the artwork that is already there, so equal ids share one picture.
    artwork_.emplace(picture.id, std::move(artwork));
    // The first run of an entry can be its own picture, which lies beneath its children. A later
    // run follows a child and becomes an unnamed child itself, which keeps the drawing order.
    if (entry.layout.children.empty()) {
        entry.layout.picture = picture;
    } else {
        entry.layout.children.push_back({.mouseEnabled = entry.layout.mouseEnabled, .picture = picture});
    }
}

std::vector<Element> Planner::membersOf(const Element& element) {
    if (element.has("data-flat")) return {};
    if (element.tag() == "use") {
        // Without a fragment the link names no element to descend into, so the `use` counts as a
        // single piece.
        if (element["href"].find('#') == std::string_view::npos) return {};
        return {sources_.resolve(element, element["href"])};
    }
    if (!element.isRoot() && !isOneOf(element.tag(), {"g", "symbol"})) return {};
    std::vector<Element> members = element.children();
    std::erase_if(members, [](const Element& member) { return !member.isDrawn(); });
    return members;
}

bool Planner::holdsEntries(const Element& element) {
    // The answer false is stored before the search, so elements that use each other in a circle
    // don't make it run for ever.
    const auto [known, isNew] = holdsEntries_.emplace(element.node, false);
    if (isNew) {
        known->second = std::ranges::any_of(membersOf(element), [&](const Element& member) {
            return Marks::makeEntry(member) || holdsEntries(member);
        });
    }
    return known->second;
}

std::optional<Element> Planner::partUsedBy(const Element& element) {
    if (element.tag() != "use") return std::nullopt;
    for (const Element& used : membersOf(element)) {
        const bool followsATimeline = used.has("data-frame") || used.has("data-keys");
        const bool isPart = std::ranges::any_of(
            std::array{"data-name", "data-class", "data-label", "data-frames", "data-box", "data-area"},
            [&](const char* mark) { return used.has(mark); });
        // Such a part stays a separate entry inside that of the `use`, since absorb would drop its
        // frames and keys.
        if (isPart && !followsATimeline) return used;
    }
    return std::nullopt;
}

}  // namespace bake
