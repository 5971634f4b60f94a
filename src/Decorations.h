#pragma once

#include "stage/Clip.h"

// Clips that the art places in a scene and that run by themselves. None takes presses.

namespace tessark {

/// A fly that starts anywhere in its flight, and then loops frames 2 to 180.
class FlyClip : public stage::Clip {
public:
    explicit FlyClip(const stage::Layout& layout);

private:
    void frameShown(int frame) override;
};

/// A spider whose timeline opens with a long wait, of which it skips a random part each time round.
class SpiderClip : public stage::Clip {
public:
    explicit SpiderClip(const stage::Layout& layout);

private:
    void frameShown(int frame) override;
};

/// Rests on its empty first frame, and sparkles once each time it is played.
class SparkleClip : public stage::Clip {
public:
    explicit SparkleClip(const stage::Layout& layout);

private:
    void frameShown(int frame) override;
};

}  // namespace tessark
