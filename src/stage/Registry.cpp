/*
 * Builds nodes with the registered factories, for parts of the art or by a name from code, and
 * reports unusable class names.
 */
#include "stage/Registry.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace stage {

std::unique_ptr<Node> Registry::buildPart(const Layout& layout) const {
    if (layout.text) return std::make_unique<TextField>(layout);
    if (!layout.className.empty()) {
        const auto found = factories_.find(layout.className);
        if (found != factories_.end() && found->second.placeable) return found->second.build(layout);
        // An unknown class, or one that takes no layout, is reported and still gives a plain clip.
        reportClass(layout.className);
    }
    return std::make_unique<Clip>(layout);
}

std::unique_ptr<Node> Registry::build(std::string_view name) const {
    const auto found = factories_.find(name);
    if (found == factories_.end()) return nullptr;
    static const Layout unused;
    // Only a placeable class reads its layout, so none is looked up for the others.
    return found->second.build(found->second.placeable ? Stage::current().layout(name) : unused);
}

void Registry::reportClass(std::string_view name) {
    Stage::current().reportMissing("the class " + std::string(name));
}

}  // namespace stage
