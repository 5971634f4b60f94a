/*
 * Loads SVG files, each at most once while it stays in the cache, and finds the elements that
 * references point to. On loading, index brings every element into one form: links are called
 * href, and style declarations become attributes where SVG has them. Later lookups rely on this
 * and on the ids gathered in the same pass. Errors carry the file and line of the element
 * concerned.
 */
#include "Sources.h"

#include <algorithm>

#include "Syntax.h"

namespace bake {
namespace {

std::string placeOf(const SourceFile& file, std::ptrdiff_t offset) {
    const auto end = file.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file.text));
    return file.path.string() + ":" + std::to_string(1 + std::count(file.text.begin(), end, '\n'));
}

void spreadStyle(pugi::xml_node node) {
    // A copy, since the pieces cut from it are still read after the attribute is gone.
    const std::string style = node.attribute("style").value();
    node.remove_attribute("style");
    std::string rest;
    for (const std::string_view declaration : split(style, ";")) {
        const size_t colon = declaration.find(':');
        const std::string name(trimmed(declaration.substr(0, colon)));
        if (colon == std::string_view::npos || isOneOf(name, {"mix-blend-mode", "isolation"})) {
            rest += std::string(declaration) + ';';  // SVG has no attribute for these.
            continue;
        }
        // A declaration in a style outranks the attribute of the same name, so it replaces it.
        // With fill="blue" and style="fill: red", fill="red" remains.
        node.remove_attribute(name.c_str());
        node.append_attribute(name.c_str()) = std::string(trimmed(declaration.substr(colon + 1))).c_str();
    }
    if (!rest.empty()) node.append_attribute("style") = rest.c_str();
}

void index(SourceFile& file, const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        // The lookup by name finds the first attribute, so a second one of that name differs from
        // what it finds. The parser itself lets such repeats through.
        if (element.node.attribute(attribute.name()) != attribute) {
            throw element.error(std::string("has ") + attribute.name() + " twice");
        }
    }
    element.node.attribute("xlink:href").set_name("href");
    if (element.has("style")) spreadStyle(element.node);
    if (element.has("id") && !file.ids.emplace(element["id"], element.node).second) {
        throw element.error("the id is used twice in this file");
    }
    for (const Element& child : element.children()) index(file, child);
}

std::unique_ptr<SourceFile> load(const fs::path& path) {
    auto file = std::make_unique<SourceFile>();
    file->path = path;
    file->text = read(path);
    const auto result =
        file->document.load_buffer(file->text.data(), file->text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw ContentError(placeOf(*file, result.offset) + ": malformed XML: " + result.description());
    if (file->root().tag() != "svg") throw file->root().error("the root must be <svg>");
    index(*file, file->root());
    return file;
}

}  // namespace

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) elements.push_back({file, child});
    }
    return elements;
}

bool Element::isDrawn() const {
    // A colon marks an element from a foreign namespace, such as an editor's own data.
    return tag().find(':') == std::string_view::npos &&
           !isOneOf(tag(), {"defs", "symbol", "marker", "filter", "mask", "clipPath", "pattern", "linearGradient",
                            "radialGradient", "title", "desc", "metadata"});
}

ContentError Element::error(const std::string& what) const {
    std::string label(tag());
    for (const char* attribute : {"id", "data-name"}) {
        if (has(attribute)) label += attributeText(attribute, (*this)[attribute]);
    }
    return ContentError(placeOf(*file, node.offset_debug()) + ": <" + label + ">: " + what);
}

const SourceFile& Sources::file(const fs::path& path) {
    // Different spellings such as a/../b.svg and b.svg share one entry this way.
    const fs::path normal = path.lexically_normal();
    std::unique_ptr<SourceFile>& file = files_[normal.string()];
    // If loading throws, the entry stays empty and the next call tries again. The file lives
    // behind a pointer, so Elements that refer to it stay valid as the cache grows.
    if (!file) file = load(normal);
    return *file;
}

Element Sources::resolve(const Element& from, std::string_view reference) {
    const auto nothing = [&](const std::string& why) {
        return from.error('"' + std::string(reference) + "\" refers to nothing: " + why);
    };
    const size_t hash = reference.find('#');
    const SourceFile* home = from.file;
    // There are three forms: "#door" stays in this file, "house.svg#door" looks in another, and
    // "house.svg" means all of it. Paths start from the folder of the file that holds the
    // reference.
    if (hash != 0) {
        const fs::path path = from.file->path.parent_path() / reference.substr(0, hash);
        if (!fs::is_regular_file(path)) throw nothing("there is no such file");
        home = &file(path);
    }
    if (hash == std::string_view::npos) {
        if (!home->isAsset()) throw nothing("only a file with a viewBox can be used whole");
        return home->root();
    }
    const auto found = home->ids.find(reference.substr(hash + 1));
    if (found == home->ids.end()) throw nothing("there is no such id");
    return {home, found->second};
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

std::vector<std::string_view> referencesIn(pugi::xml_attribute attribute) {
    // The whole value is one reference here, while other attributes can hold several inside url().
    // Links under xlink:href have been renamed by index and are met here too.
    if (attribute.name() == std::string_view("href")) return {attribute.value()};
    return urlsIn(attribute.value());
}

}  // namespace bake
