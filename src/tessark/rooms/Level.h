#pragma once

#include "stage/Registry.h"
#include "tessark/Room.h"

namespace tessark {

/// What all fifteen rooms do alike: the back button clicks and closes one view at a time, and a solved scene takes no
/// presses.
class Level : public Room {
public:
    void goBack() override;

    /// The level's closeup of that class. Closeups are built in order, so while one is being built it reaches only
    /// those before it.
    template <class T>
    T& closeup() const {
        for (Closeup* candidate : closeups) {
            if (auto* found = dynamic_cast<T*>(candidate)) return *found;
        }
        std::abort();
    }

protected:
    using Room::Room;

    void init() override;
    void itemClicked(const stage::PointerEvent& press) override;

    /// The back order: hides the innermost view that lies over the open closeup, and says whether there was one.
    virtual bool closeInnerView() { return false; }

    /// Registers a level's room and its closeups, the latter in the order of their numbers.
    template <class RoomClass, class... Closeups>
    static void registerLevel(stage::Registry& classes, int level) {
        classes.add<RoomClass>(className(level));
        int number = 0;
        (classes.add<Closeups>(closeupClassName(level, ++number)), ...);
    }
};

}  // namespace tessark
