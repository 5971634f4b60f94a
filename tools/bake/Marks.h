#pragma once

#include "Sources.h"
#include "Syntax.h"
#include "stage/Layout.h"

namespace bake {

/// What the attributes of an element say about its place in a layout: see docs/content.md.
struct Marks {
    struct Span {
        int first = 0;
        int last = 0;
    };

    Matrix transform;  ///< with the x and y of a `use`
    double opacity = 1;
    bool hidden = false;
    std::optional<bool> pressable;

    std::optional<std::string> name, className, label, mask;
    std::optional<Rect> crop;
    std::optional<stage::Blend> blend;
    std::optional<double> density;
    std::optional<int> frames;
    std::optional<Span> shownOn;
    std::vector<stage::KeyTrack> tracks;
    std::optional<Point> textBox;
    bool area = false;
    bool flat = false;

    /// Throws ContentError for a bad value or an unknown `data-` attribute.
    static Marks of(const Element& element);

    /// Whether the element gets an entry of its own in the layout.
    static bool makeEntry(const Element& element);

    /// Makes one part of a `use` and the part that it uses. Where both speak, the `use` holds.
    void absorb(const Marks& used);
};

/// The look and text of a field. `lineage` is the elements that it inherits from, outermost first, and then itself.
stage::TextStyle textStyleOf(const std::vector<Element>& lineage, Point box);

}  // namespace bake
