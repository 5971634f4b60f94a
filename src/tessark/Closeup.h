#pragma once

#include "tessark/controls/View.h"

namespace tessark {

/// An enlarged part of a room. It is built with the room and keeps its state between visits.
class Closeup : public View {
public:
    using View::View;

    /// Called each time it is shown, and each time it is taken away.
    virtual void open() {}
    virtual void close() {}
};

}  // namespace tessark
