#pragma once

#include <map>

#include "stage/Node.h"

namespace stage {

/// Classes by name: those that code builds by a computed name, and those that the art places with `data-class`.
class Registry {
public:
    /// A class is built with no arguments if it can be. Any other is built from a Layout, and can be placed in the art.
    template <class T>
    void add(std::string name) {
        constexpr bool placeable = !std::is_default_constructible_v<T>;
        const auto build = []([[maybe_unused]] const Layout& layout) -> std::unique_ptr<Node> {
            if constexpr (placeable) {
                return std::make_unique<T>(layout);
            } else {
                return std::make_unique<T>();
            }
        };
        factories_[std::move(name)] = {build, placeable};
    }

    bool has(std::string_view name) const { return factories_.contains(name); }

    /// Builds an object that belongs to `maker`. Reports a name that gives no T, and gives null.
    template <class T>
    T* make(std::string_view name, Node& maker) const {
        std::unique_ptr<Node> node = build(name);
        if (auto* made = dynamic_cast<T*>(node.get())) {
            maker.adopt(std::move(node));
            return made;
        }
        reportClass(name);
        return nullptr;
    }

    /// Builds a part as what its layout says: its class, a text field or a plain clip.
    std::unique_ptr<Node> buildPart(const Layout& layout) const;

private:
    struct Factory {
        std::unique_ptr<Node> (*build)(const Layout&);
        bool placeable;
    };

    std::unique_ptr<Node> build(std::string_view name) const;
    static void reportClass(std::string_view name);

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace stage
