#pragma once

#include "tessark/rooms/room8/SyncPuzzle.h"

namespace tessark::room8 {

/// Inside the container: a coin, the star key, and the map behind the sync panel.
class ContainerCloseup : public View {
public:
    /// The key is also seen from outside, through the doorway.
    explicit ContainerCloseup(Node& keySeenFromOutside);

    // The cover is a small copy of the sync panel, and shows it as it was solved.
    void wheelsInStep();
    void keyFitted();
    void syncPuzzleComplete();

    SyncPuzzle& syncPzl = addInner<SyncPuzzle>(*this);

private:
    void swingCoverOpen();
    void unrollMap();

    Clip& sync_btn = child("sync_btn");
    Clip& cover_closed = child("cover_closed");
    Clip& cover_open = child("cover_open");
    bool compartmentOpen = false;
};

}  // namespace tessark::room8
