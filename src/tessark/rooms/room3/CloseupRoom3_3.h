#pragma once

#include "tessark/Closeup.h"

namespace tessark::room3 {

/// The wall where a picture hung. There is nothing on it but the figure that the green light shows.
class CloseupRoom3_3 : public Closeup {
public:
    CloseupRoom3_3() : Closeup("CloseupRoom3_3") {}
};

}  // namespace tessark::room3
