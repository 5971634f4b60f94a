#pragma once

#include "Artwork.h"
#include "Inliner.h"

namespace bake {

/// Takes assets apart into layouts and the artwork that has to be painted for them.
class Planner {
public:
    Planner(Sources& sources, Inliner& inliner) : sources_(sources), inliner_(inliner) {}

    /// The layout of a checked asset. Each picture has only the id of its artwork so far. Throws ContentError.
    stage::Layout plan(const SourceFile& asset);

    /// The artwork of all assets planned so far, by id.
    const std::map<std::string, Artwork>& artwork() const { return artwork_; }

private:
    struct Setting;
    struct Entry;

    void visit(const Element& element, const Setting& setting, Entry& entry);
    void dissolve(const Element& group, Setting setting, Entry& entry);
    void addEntry(const Element& element, Setting setting, Entry& parent);
    void fill(Entry& entry, const Element& element, const Marks& marks, Setting setting);
    void finishRun(Entry& entry);

    /// What a group holds or a `use` uses, if parts can come out of it.
    std::vector<Element> membersOf(const Element& element);
    bool holdsEntries(const Element& element);
    std::optional<Element> partUsedBy(const Element& element);

    Sources& sources_;
    Inliner& inliner_;
    std::map<pugi::xml_node, bool> holdsEntries_;
    std::map<std::string, Artwork> artwork_;
};

}  // namespace bake
