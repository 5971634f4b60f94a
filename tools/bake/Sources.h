#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Files.h"

namespace bake {

/// A fault in the content. Each line of the message names a file, and the line and element where there is one.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceFile;

/// An element of a source file. What its `style` declares reads as attributes, and `xlink:href` as `href`.
struct Element {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    std::string_view tag() const { return node.name(); }
    bool has(const char* attribute) const { return node.attribute(attribute); }
    std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
    bool isRoot() const { return node.parent().type() == pugi::node_document; }
    std::vector<Element> children() const;

    /// False for definitions, paints and notes, which show nothing where they stand.
    bool isDrawn() const;

    /// An attribute's value as `parse` reads it, if it is there.
    template <class Parse>
    auto parsed(const char* attribute, Parse parse) const -> std::optional<decltype(parse(""))> {
        if (!has(attribute)) return std::nullopt;
        try {
            return parse((*this)[attribute]);
        } catch (const std::invalid_argument& fault) {
            throw error(attribute + ("=\"" + std::string((*this)[attribute]) + "\": ") + fault.what());
        }
    }

    ContentError error(const std::string& what) const;
};

struct SourceFile {
    fs::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;

    Element root() const { return {this, document.document_element()}; }
    bool isAsset() const { return root().has("viewBox"); }
};

/// The SVG files, each read when it is first asked for. Throws ContentError.
class Sources {
public:
    const SourceFile& file(const fs::path& path);

    /// What a reference that is written in `from` points at. Without a fragment, that is the root of an asset.
    Element resolve(const Element& from, std::string_view reference);

private:
    std::map<std::string, std::unique_ptr<SourceFile>> files_;
};

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words);

/// The references in an attribute, as views into its value.
std::vector<std::string_view> referencesIn(pugi::xml_attribute attribute);

}  // namespace bake
