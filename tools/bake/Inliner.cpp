/*
 * Writes elements out by recursion: attributes are rewritten, children are written in the same
 * way, and parts with layout marks go into groups that place, crop, mask and blend them as on
 * frame 1. A reference met on the way has its target written too and stored as a definition under
 * the hash of its markup. Collecting definitions comes last: it only reads the store, following
 * references from one definition to the next.
 */
#include "Inliner.h"

#include <set>

#include "Keys.h"

namespace bake {
namespace {

constexpr std::string_view REFERENCE_START = "#def-";

std::string group(const std::string& attributes, const std::string& content) {
    return "<g" + attributes + ">" + content + "</g>";
}

bool masksASibling(const Element& element) {
    return element.has("data-name") &&
           element.node.parent().find_child_by_attribute("data-mask", element["data-name"].data());
}

}  // namespace

std::string Inliner::flat(const Element& element) {
    if (element["display"] == "none") return "";
    if (Marks::makeEntry(element) && !element.isRoot()) return flatPart(element);
    return markupOf(element, attributesOf(element, {}));
}

std::string Inliner::unplaced(const Element& element) {
    if (element.tag() != "use") {
        return markupOf(element, attributesOf(element, {"transform", "opacity", "pointer-events"}));
    }
    // On a use, x and y only place it. On other elements, such as a rectangle, they belong to the
    // shape and stay.
    return markupOf(element, attributesOf(element, {"transform", "opacity", "pointer-events", "x", "y"}));
}

std::string Inliner::paintOf(const Element& group) {
    return attributesOf(group, {"transform", "opacity", "pointer-events", "x", "y", "width", "height", "href"});
}

std::string Inliner::definitionsFor(std::string_view markup) const {
    return gatherDefinitions(markup, [&](std::string_view id) {
        const auto found = definitions_.find('#' + std::string(id));
        return found == definitions_.end() ? "" : found->second;
    });
}

std::string Inliner::attributesOf(const Element& element, std::initializer_list<std::string_view> except) {
    std::string text;
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        const bool isForeign = name.find(':') != std::string_view::npos && name != "xml:space";
        if (isForeign || name.starts_with("data-") || isOneOf(name, {"id", "display", "xmlns"})) continue;
        if (isOneOf(name, except) || (element.isRoot() && isOneOf(name, {"viewBox", "width", "height"}))) continue;
        std::string value;
        const char* rest = attribute.value();
        // The references are views into the attribute's own text, in order, so what lies between
        // them is copied by pointer. For url(#a), the closing bracket is added after the loop.
        for (const std::string_view reference : referencesIn(attribute)) {
            value.append(rest, reference.data()).append(referenceTo(element, reference));
            rest = reference.data() + reference.size();
        }
        text += attributeText(name, value + rest);
    }
    return text;
}

std::string Inliner::contentOf(const Element& element) {
    const bool isLettering = isOneOf(element.tag(), {"text", "tspan"});
    std::string content;
    for (const pugi::xml_node node : element.node) {
        const Element child{element.file, node};
        if (node.type() != pugi::node_element) {
            if (isLettering) content += escaped(node.value());
        } else if (child.isDrawn() && !masksASibling(child)) {
            content += flat(child);
        }
    }
    return content;
}

std::string Inliner::markupOf(const Element& element, const std::string& attributes) {
    const bool isGroup = element.isRoot() || (element.tag() == "symbol" && !element.has("viewBox"));
    const std::string tag(isGroup ? "g" : element.tag());
    const std::string content = contentOf(element);
    return "<" + tag + attributes + (content.empty() ? "/>" : ">" + content + "</" + tag + ">");
}

std::string Inliner::flatPart(const Element& element) {
    const Marks marks = Marks::of(element);
    if (marks.area || marks.textBox || (marks.shownOn && marks.shownOn->first > 1)) return "";
    const bool onlyPlaced = marks.tracks.empty() && !marks.crop && !marks.mask && !marks.blend;
    if (onlyPlaced) return markupOf(element, attributesOf(element, {}));

    const Placement start = Placement{stage::Pose::of(marks.transform), marks.opacity}.at(1, marks.tracks);
    std::string attributes = transformText(start.pose.matrix());
    if (start.alpha != 1) attributes += attributeText("opacity", toText(start.alpha));
    if (element.has("pointer-events")) attributes += attributeText("pointer-events", element["pointer-events"]);
    // The group carries the transform, opacity and pointer events that unplaced leaves out, so
    // none applies twice. The crop goes inside, in the part's own coordinates.
    std::string markup = group(attributes, marks.crop ? cropped(unplaced(element), *marks.crop) : unplaced(element));
    // Applied outside the part's transform, since the mask is a sibling and shares the parent's
    // coordinates.
    if (marks.mask) {
        const pugi::xml_node mask = element.node.parent().find_child_by_attribute("data-name", marks.mask->c_str());
        // A mask that has a mask itself is ignored. Otherwise two parts that mask each other would
        // recurse forever.
        if (mask && mask != element.node && !mask.attribute("data-mask")) markup = masked(markup, {element.file, mask});
    }
    if (!marks.blend) return markup;
    const std::string mode = marks.blend == stage::Blend::add ? "screen" : "multiply";  // SVG cannot add.
    // Blending goes outermost: within a masked or translucent group, it would see only that group
    // and not what lies below.
    return group(attributeText("style", "mix-blend-mode:" + mode), markup);
}

std::string Inliner::cropped(const std::string& markup, const Rect& crop) {
    const std::string clip = define("<clipPath><rect" + placeText(crop) + "/></clipPath>");
    return group(attributeText("clip-path", "url(" + clip + ")"), markup);
}

std::string Inliner::masked(const std::string& markup, const Element& mask) {
    // Unless told otherwise, SVG cuts a mask off close to the box of what it masks, so the region
    // is set very large.
    const std::string reference = define(R"(<mask mask-type="alpha" maskUnits="userSpaceOnUse")" +
                                         placeText(Rect{}.grown(1e4)) + ">" + flat(mask) + "</mask>");
    return group(attributeText("mask", "url(" + reference + ")"), markup);
}

const std::string& Inliner::referenceTo(const Element& from, std::string_view reference) {
    std::string& known = references_[{from.file, std::string(reference)}];
    if (known.empty()) {
        const Element target = sources_.resolve(from, reference);
        const bool isWholeAsset = reference.find('#') == std::string_view::npos;
        // A reference without # takes in a whole file, whose root is written as a group. A group
        // does not clip, so the crop to the view box is added here.
        const std::string markup = isWholeAsset ? cropped(flat(target), parseRect(target["viewBox"])) : flat(target);
        // define needs a tag to put the id into, hence the empty group for a target that writes
        // nothing.
        known = define(markup.empty() ? "<g/>" : markup);
    }
    return known;
}

std::string Inliner::define(std::string markup) {
    // Hashed before the id goes in, so equal markup gets equal names and is stored once. The id
    // then goes right after the name of the first tag.
    std::string reference = std::string(REFERENCE_START) + hashOf(markup);
    markup.insert(markup.find_first_of(" />"), attributeText("id", reference.substr(1)));
    definitions_.emplace(reference, std::move(markup));
    return reference;
}

std::string gatherDefinitions(std::string_view markup,
                              const std::function<std::string(std::string_view)>& definitionOf) {
    std::string text(markup);  // Grows as it is searched.
    std::set<std::string> seen;
    // Each new definition is appended to the text under search, so its own references turn up
    // later in the same loop. The set ends this: an id is looked up once, however often it is
    // used.
    for (size_t at = 0; (at = text.find(REFERENCE_START, at)) != std::string::npos;) {
        ++at;
        const auto [id, isNew] = seen.insert(text.substr(at, text.find_first_of("\"') ", at) - at));
        if (isNew) text += definitionOf(*id);
    }
    return text.substr(markup.size());
}

}  // namespace bake
