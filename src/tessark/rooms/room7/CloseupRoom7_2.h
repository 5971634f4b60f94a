#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room7/BedCloseup.h"

namespace tessark::room7 {

/// The three beds, one of which carries the crank.
class CloseupRoom7_2 : public Closeup {
public:
    CloseupRoom7_2();

    void updateHandleLocation();

    BedCloseup& bedCloseup = addInner<BedCloseup>(*this);
    Clip& table_coin = child("coin1");  ///< on the tea table, through the study's arch

private:
    void showBedCloseup(int bed);

    const std::vector<Clip*> markers = numbered("handle", BedCloseup::BEDS);
};

}  // namespace tessark::room7
