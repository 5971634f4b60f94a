#pragma once

#include "tessark/Closeup.h"
#include "tessark/effects/SparkleManager.h"

namespace tessark::room13 {

/// A closeup whose gilding sparkles while it is open.
class SparklingCloseup : public Closeup {
public:
    void open() override { sparkles.pause(false); }
    void close() override { sparkles.pause(); }

protected:
    explicit SparklingCloseup(std::string_view asset) : Closeup(asset) { sparkles.pause(); }

private:
    SparkleManager& sparkles = make<SparkleManager>(numbered("sparkle", 5));
};

}  // namespace tessark::room13
