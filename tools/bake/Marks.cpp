/*
 * Turns the attributes of an SVG element into Marks, and a text field with the elements around it
 * into a TextStyle. Small parsers each read one value, and Marks::of hands them to the element
 * together with the attribute's name. An absent attribute stays an empty optional where it matters
 * whether it was given. absorb relies on that when it merges a `use` with the part it uses, and
 * the planner does when a value is to be inherited.
 */
#include "Marks.h"

#include "Keys.h"

namespace bake {
namespace {

// The look tool joins names with dots into paths and separates them with commas, so a name that
// held either could not be addressed.
std::string parseName(std::string_view text) {
    if (text.empty() || text.find_first_of(" .,") != std::string_view::npos) {
        throw std::invalid_argument("expected a name, without spaces, dots or commas");
    }
    return std::string(text);
}

std::string parseLabel(std::string_view text) {
    const auto words = split(text, " ");
    if (words.empty() || words.size() > 2) throw std::invalid_argument("expected a text id and perhaps a frame");
    return std::string(words[0]) + (words.size() == 2 ? " " + std::to_string(parseFrame(words[1])) : "");
}

stage::Blend parseBlend(std::string_view text) {
    if (text == "add") return stage::Blend::add;
    if (text == "multiply") return stage::Blend::multiply;
    throw std::invalid_argument("expected add or multiply");
}

// "3-7" gives {3, 7}, and a lone "5" gives {5, 5}.
Marks::Span parseSpan(std::string_view text) {
    const size_t dash = text.find('-');
    const int first = parseFrame(text.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : parseFrame(text.substr(dash + 1));
    if (last < first) throw std::invalid_argument("the frames run backwards");
    return {first, last};
}

Point parseSize(std::string_view text) {
    const auto n = parseNumbers(text);
    if (n.size() != 2 || n[0] <= 0 || n[1] <= 0) throw std::invalid_argument("expected a width and a height");
    return {n[0], n[1]};
}

double parseFontSize(std::string_view text) {
    const double size = parseNumber(text);
    if (size < 1 || size > 1000) throw std::invalid_argument("expected 1 to 1000");
    return size;
}

// The word "normal" is caught before parseNumber would see it. Numbers count as bold from 600:
// "700" is bold and "500" is not.
bool parseBold(std::string_view text) {
    return text == "bold" || (text != "normal" && parseNumber(text) >= 600);
}

// "start" and every other word give 0. Unlike parseVerticalAlignment, this does not throw.
double parseAnchor(std::string_view text) {
    return text == "middle" ? 0.5 : text == "end" ? 1 : 0;
}

double parseVerticalAlignment(std::string_view text) {
    if (!isOneOf(text, {"top", "middle"})) throw std::invalid_argument("expected top or middle");
    return text == "middle" ? 0.5 : 0;
}

// These attributes give their element an entry by being there, whatever their value. A new `data-`
// attribute has to join this list or the shorter one in Marks::of, or it is rejected as unknown.
bool makesEntry(std::string_view attribute) {
    return attribute.starts_with("data-") &&
           isOneOf(attribute.substr(5), {"name", "class", "label", "mask", "crop", "blend", "density", "frames",
                                         "frame", "keys", "box", "area"});
}

}  // namespace

Marks Marks::of(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") && !makesEntry(name) &&
            !isOneOf(name, {"data-flat", "data-valign", "data-shadow"})) {
            throw element.error("unknown attribute " + std::string(name));
        }
    }
    if (element.has("data-box") && element.tag() != "text") throw element.error("only a <text> can have data-box");

    Marks marks{
        .transform = element.parsed("transform", parseTransform).value_or(Matrix{}),
        .opacity = element.parsed("opacity", parseNumber).value_or(1),
        .hidden = element["display"] == "none",
        .pressable = element.parsed("pointer-events", [](std::string_view text) { return text != "none"; }),
        .name = element.parsed("data-name", parseName),
        .className = element.parsed("data-class", parseName),
        .label = element.parsed("data-label", parseLabel),
        .mask = element.parsed("data-mask", parseName),
        .crop = element.parsed("data-crop", parseRect),
        .blend = element.parsed("data-blend", parseBlend),
        .density = element.parsed("data-density", parsePositive),
        .frames = element.parsed("data-frames", parseFrame),
        .shownOn = element.parsed("data-frame", parseSpan),
        .tracks = element.parsed("data-keys", parseKeys).value_or(Tracks{}),
        .textBox = element.parsed("data-box", parseSize),
        .area = element.has("data-area"),
        .flat = element.has("data-flat"),
    };
    if (element.tag() == "use") {
        const Point offset{element.parsed("x", parseNumber).value_or(0), element.parsed("y", parseNumber).value_or(0)};
        // The offset applies inside the transform of the `use`: with scale(2) and an x of 10 the
        // content moves by 20.
        marks.transform = marks.transform * Matrix::translation(offset);
    }
    return marks;
}

bool Marks::makeEntry(const Element& element) {
    return std::any_of(element.node.attributes_begin(), element.node.attributes_end(),
                       [](pugi::xml_attribute attribute) { return makesEntry(attribute.name()); });
}

void Marks::absorb(const Marks& used) {
    const auto fill = [](auto& own, const auto& other) {
        // Asks whether there is a value, not what it is, so a `use` that sets pressable to false
        // keeps it.
        if (!own) own = other;
    };
    transform = transform * used.transform;
    opacity *= used.opacity;
    hidden |= used.hidden;
    area |= used.area;
    flat |= used.flat;
    fill(pressable, used.pressable);
    fill(name, used.name);
    fill(className, used.className);
    fill(label, used.label);
    fill(mask, used.mask);
    fill(crop, used.crop);
    fill(blend, used.blend);
    fill(density, used.density);
    fill(frames, used.frames);
    fill(textBox, used.textBox);
}

stage::TextStyle textStyleOf(const std::vector<Element>& lineage, Point box) {
    const auto inherited = [&](const char* attribute, auto parse) {
        // Searches from the field outwards, so the nearest element wins: a font size of 18 on the
        // text beats 30 on its group.
        const auto giver = std::find_if(lineage.rbegin(), lineage.rend(), [&](auto& e) { return e.has(attribute); });
        return giver == lineage.rend() ? std::nullopt : giver->parsed(attribute, parse);
    };
    // `lineage` must not be empty, as its last element supplies the text. child_value gives only
    // the first piece of text directly inside that element, not the text of nested ones.
    return {.width = box.x,
            .height = box.y,
            .size = inherited("font-size", parseFontSize).value_or(24),
            .bold = inherited("font-weight", parseBold).value_or(false),
            .colour = inherited("fill", parseColour).value_or(0),
            .shadow = inherited("data-shadow", parseColour),
            .alignX = inherited("text-anchor", parseAnchor).value_or(0),
            .alignY = inherited("data-valign", parseVerticalAlignment).value_or(0),
            .text = std::string(trimmed(lineage.back().node.child_value()))};
}

}  // namespace bake
