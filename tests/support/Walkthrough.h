#pragma once

#include "support/Player.h"

namespace test {

/// The way through a level, from its start to its exit with all its coins. Defining one gives the level the tests that
/// all levels share:
///
/// - it is walked at 4:3 and at 16:9 (both write screenshots when VELLORAN_SHOTS names a folder);
/// - it is walked with the options opened and the app deactivated after every tap and drag;
/// - it is abandoned at step after step, and nothing of it plays on;
/// - it takes random input from step after step. VELLORAN_INPUTS sets how much, and VELLORAN_SEED the first seed.
struct Walkthrough {
    using Steps = void (*)(Player&);

    Walkthrough(int level, Steps steps);

    /// The steps of a level, or null.
    static Steps of(int level);
};

}  // namespace test
