#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room7/ExitPuzzle.h"

namespace tessark::room7 {

/// The door to the roof.
class CloseupRoom7_4 : public Closeup {
public:
    CloseupRoom7_4();

    /// The golden key is in its seat. The door's window shows it, here and in the scene.
    void crankFitted();
    /// The lever is down.
    void unlockComplete();

    ExitPuzzle& exitPuzzle = addInner<ExitPuzzle>(*this);

private:
    /// The study's tea table, seen through the arch, shows its coin as long as the attic does.
    void open() override;

    void openDoor();

    Clip& door_btn = child("door_btn");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");
    Clip& table_coin = child("coin1");
};

}  // namespace tessark::room7
