#pragma once

#include <functional>

#include "Sources.h"

namespace bake {

/// Gathers faults, so that one run can report them all.
class Faults {
public:
    /// Notes what the work throws, and tells whether it went well.
    bool attempt(const std::function<void()>& work);
    void add(const std::string& message);

    /// Throws one ContentError with a line for each fault.
    void throwIfAny() const;

private:
    std::vector<std::string> messages_;
};

/// Finds what a renderer would pass over in silence: bad values, references to nothing, and cycles of them.
class Checker {
public:
    Checker(Sources& sources, Faults& faults) : sources_(sources), faults_(faults) {}

    /// Whether the element, all inside it and all that they refer to are free of faults.
    bool isSound(const Element& element);

private:
    enum class Verdict { pending, sound, faulty };

    bool referenceIsSound(const Element& from, std::string_view attribute, std::string_view reference);

    Sources& sources_;
    Faults& faults_;
    std::map<pugi::xml_node, Verdict> verdicts_;
};

}  // namespace bake
