#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room11/HandCloseup.h"

namespace tessark::room11 {

/// The turbocharger, roped down under a tarpaulin, and the empty diving suit that sits beside it.
class CloseupRoom11_3 : public Closeup {
public:
    CloseupRoom11_3();

    HandCloseup& handCloseup = addInner<HandCloseup>(*this);

private:
    void cutRope(int index);
    void liftCover();
    void takeTurbo();

    const std::vector<Clip*> ropes = numbered("rope", 2);
    const std::vector<Clip*> ropeButtons = numbered("rope", 2, "_btn");
    int ropesCut = 0;
};

}  // namespace tessark::room11
