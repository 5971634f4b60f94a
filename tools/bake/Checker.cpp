/*
 * Walks an SVG tree along its children and references and collects what is wrong with it. Checks
 * throw at a fault, and Faults turns the exception into a message and lets the walk go on. A
 * verdict is kept for each node, so shared elements are examined once and cycles come to light.
 */
#include "Checker.h"

#include "Marks.h"

namespace bake {
namespace {

void checkOwnAttributes(const Element& element) {
    // Called only for what it throws at bad values, as is the next line.
    Marks::of(element);
    element.parsed("viewBox", parseRect);
    if (isOneOf(element.tag(), {"style", "image", "feDropShadow"}))
        throw element.error("is not supported: see docs/content.md");
    if (element.tag() == "use" && !element.has("href")) throw element.error("has no href");
}

bool suits(const Element& from, std::string_view attribute, const Element& target) {
    if (attribute == "filter" || attribute == "mask") return target.tag() == attribute;
    if (attribute == "clip-path") return target.tag() == "clipPath";
    if (attribute == "fill" || attribute == "stroke") {
        return isOneOf(target.tag(), {"linearGradient", "radialGradient", "pattern"});
    }
    // Other attributes may refer to anything. Only the href of a <use> needs something that can be
    // drawn, or a symbol.
    return from.tag() != "use" || attribute != "href" || target.isDrawn() || target.tag() == "symbol";
}

}  // namespace

bool Faults::attempt(const std::function<void()>& work) {
    try {
        work();
        // Exceptions of other kinds are not content faults and pass through.
        return true;
    } catch (const std::runtime_error& error) {
        add(error.what());
        return false;
    }
}

void Faults::add(const std::string& message) {
    if (std::ranges::find(messages_, message) == messages_.end()) messages_.push_back(message);
}

void Faults::throwIfAny() const {
    std::string lines;
    for (const std::string& message : messages_) lines += (lines.empty() ? "" : "\n") + message;
    if (!lines.empty()) throw ContentError(lines);
}

bool Checker::isSound(const Element& element) {
    // Entered as pending before its insides are looked at. Whoever meets a pending node has come
    // back to it from within, as when a <use> refers to the group around it.
    const auto [known, isNew] = verdicts_.emplace(element.node, Verdict::pending);
    Verdict& verdict = known->second;
    if (verdict == Verdict::pending && !isNew) faults_.add(element.error("is part of a cycle of references").what());
    if (!isNew) return verdict == Verdict::sound;

    bool sound = faults_.attempt([&] { checkOwnAttributes(element); });
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        for (const auto reference : referencesIn(attribute)) {
            // With &= the call is made even after a fault, so that the rest is reported too.
            sound &= referenceIsSound(element, attribute.name(), reference);
        }
    }
    for (const Element& child : element.children()) sound &= isSound(child);
    verdict = sound ? Verdict::sound : Verdict::faulty;
    return sound;
}

bool Checker::referenceIsSound(const Element& from, std::string_view attribute, std::string_view reference) {
    Element target;
    const bool found = faults_.attempt([&] {
        target = sources_.resolve(from, reference);
        if (suits(from, attribute, target)) return;
        throw from.error('"' + std::string(reference) + "\" is a <" + std::string(target.tag()) +
                         ">, which is of no use as its " + std::string(attribute));
    });
    // The target is only set if it was found.
    return found && isSound(target);
}

}  // namespace bake
