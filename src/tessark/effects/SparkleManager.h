#pragma once

#include "stage/Clip.h"

namespace tessark {

/// Every few seconds plays one of a view's sparkles. It needs no place on the display:
///
///     SparkleManager& sparkles = make<SparkleManager>(numbered("sparkle", 5));
class SparkleManager : public stage::Node {
public:
    /// The ticks from one sparkle to the next.
    static constexpr struct { int min, max; } range{100, 250};

    explicit SparkleManager(std::vector<stage::Clip*> allSparkles);

    /// Holds the count where it is, or goes on from there.
    void pause(bool flag = true) { paused = flag; }

private:
    void tick();
    void startWaiting();

    const std::vector<stage::Clip*> items;
    int speed = 0;
    int cnt = 0;
    bool paused = false;
};

}  // namespace tessark
