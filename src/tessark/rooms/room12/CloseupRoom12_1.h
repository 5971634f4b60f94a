#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room12.h"

namespace tessark::room12 {

/// The furnace, where the key is cast: unlock it, set the mould, ladle lava into the hopper, pour, and quench.
class CloseupRoom12_1 : public Closeup {
public:
    CloseupRoom12_1();

    void open() override;
    void close() override;

    /// Closes the panel that is shown, and says whether there was one.
    bool hidePuzzles();

    void doorPuzzleComplete();
    void castPuzzleComplete();

private:
    template <class Panel>
    void showPuzzle(View*& panel);

    void furnaceClicked();
    void openDoor();
    void coolCast();
    void fillTool();
    void switchClicked();
    void fillCast();
    void hideFlow() { tween(flow, 1).alpha(0); }

    Clip& furnace_btn = child("furnace_btn");
    Clip& lift_gate = child("lift_gate");
    FoldingGate liftGate{lift_gate};
    Clip& door_closed = child("door_closed");
    Clip& unlock_puzzle = child("unlock_puzzle");
    Clip& castStart = child("castStart");
    Clip& cast_shape_hot = child("cast_shape_hot");
    Clip& cast_shape_cool = child("cast_shape_cool");
    Clip& casting_tool = child("casting_tool");
    Clip& lavaBtn = child("lavaBtn");
    Clip& switchBtn = child("switchBtn");
    Clip& handle_on = child("handle_on");
    Clip& lava2 = child("lava2");
    Clip& inlava = child("lava2.inlava");
    Clip& flow = child("flow");
    Clip& coin = child("coin");
    Clip& waves = child("waves");

    View* doorPuzzle = nullptr;
    View* castPzl = nullptr;

    bool doorPuzzleDone = false;
    bool doorOpen = false;
    bool castPuzzleDone = false;
    bool pouredLava = false;
    bool lavaInCast = false;
};

}  // namespace tessark::room12
