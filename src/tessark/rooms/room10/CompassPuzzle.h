#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/room10/DiscRing.h"

namespace tessark::room10 {

class CloseupRoom10_2;

/// The wall safe: it opens when each disc is under its own sign. The winding handle is strapped inside.
class CompassPuzzle : public View {
public:
    explicit CompassPuzzle(CloseupRoom10_2& host);

private:
    void restart();
    void pressSlot(int slot);
    void moveDisc(Clip& disc, int from, int to);
    /// The closeup and the scene show the shut wall with the discs where they now stand.
    void showDiscsOutside();
    void openDoor();
    void clickHandle();

    CloseupRoom10_2& main;
    const std::vector<Clip*> circles = numbered("circle", DiscRing::DISCS);
    std::vector<Clip*> buttons = numbered("button", DiscRing::DISCS);
    Clip& bandage1 = child("bandage1");
    Clip& bandage2 = child("bandage2");
    Clip& handle = child("handle");
    Clip& handle_btn = child("handle_btn");

    DiscRing ring;
    bool canMove = true;
};

}  // namespace tessark::room10
