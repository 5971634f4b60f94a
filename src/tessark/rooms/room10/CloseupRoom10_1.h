#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room10/ContainerPicture.h"

namespace tessark::room10 {

class PressurePuzzle;

/// The pressure container, and the spare pipe on the wall beside it.
class CloseupRoom10_1 : public Closeup {
public:
    CloseupRoom10_1();

    /// Hides the panel and takes its steam over. False if it was not shown.
    bool closePanel();
    void stopSideSteam();
    void stopAllSteam();

    Clip& arrow = child("arrow");
    Clip& door_closed = child("door_closed");
    Clip& door_open = child("door_open");
    ContainerPicture container{*this};

private:
    void takePipe();
    void openPanel();
    void startSideSteam();
    void startCenterSteam();

    Clip& pipe_btn = child("pipe_btn");
    Clip& pipe_start_state = child("pipe_start_state");
    Clip& steam_center1 = child("steam_center1");
    PressurePuzzle* pressurePzl = nullptr;
};

}  // namespace tessark::room10
