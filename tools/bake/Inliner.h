#pragma once

#include <functional>
#include <unordered_map>

#include "Marks.h"

namespace bake {

/// Writes checked source elements out as markup that depends on no file.
///
/// Whatever is referred to becomes a definition that is named after the hash of its own markup. So a piece of markup
/// changes exactly when something that it draws does, and its hash can stand for its picture.
class Inliner {
public:
    explicit Inliner(Sources& sources) : sources_(sources) {}

    /// An element as plain artwork, with any parts in it as they show at the start.
    std::string flat(const Element& element);

    /// The same in the element's own coordinates, and without all that its entry in the layout sees to.
    std::string unplaced(const Element& element);

    /// The attributes by which a group paints, filters and clips what is in it.
    std::string paintOf(const Element& group);

    /// All the definitions that a piece of markup needs. Safe on many threads while no markup is being written.
    std::string definitionsFor(std::string_view markup) const;

private:
    std::string attributesOf(const Element& element, std::initializer_list<std::string_view> except);
    std::string contentOf(const Element& element);
    std::string markupOf(const Element& element, const std::string& attributes);
    std::string flatPart(const Element& element);
    std::string cropped(const std::string& markup, const Rect& crop);
    std::string masked(const std::string& markup, const Element& mask);

    /// These give the reference to a definition: `#` and its id.
    const std::string& referenceTo(const Element& from, std::string_view reference);
    std::string define(std::string markup);

    Sources& sources_;
    std::map<std::pair<const SourceFile*, std::string>, std::string> references_;
    std::unordered_map<std::string, std::string> definitions_;
};

/// The definitions that an Inliner's markup needs, directly or through others, given a way to find each by its id.
std::string gatherDefinitions(std::string_view markup,
                              const std::function<std::string(std::string_view)>& definitionOf);

}  // namespace bake
