#pragma once

namespace stage {
class Registry;
}

namespace tessark {

/// Names every class that is built by name: those that the art places, and the levels with their closeups.
void registerClasses(stage::Registry& classes);

}  // namespace tessark
