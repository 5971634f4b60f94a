/*
 * Hands out two items, the bracket and the fuses, and keeps the room's picture in step with the
 * closeup. An item and its button go away only when giveItem() succeeds, so a failed press can be
 * repeated.
 */
#pragma once

#include "tessark/Animation.h"
#include "tessark/Closeup.h"
#include "tessark/rooms/Room11.h"

namespace tessark::room11 {

/// The fuse box on the warehouse wall, and the bracket that hangs beside it.
class CloseupRoom11_1 : public Closeup {
public:
    CloseupRoom11_1() : Closeup("CloseupRoom11_1") {
        onClick(bracketBtn, &CloseupRoom11_1::takeBracket);
        onClick(coverBtn, &CloseupRoom11_1::reachIntoBox);
    }

private:
    void takeBracket() {
        if (giveItem("Room11Bracket", bracket.position() + Point{75, 65}))
            hide(bracket, bracketBtn, Room11::_instance->bracket);
    }

    void reachIntoBox() {
        // One button does two jobs: the first press opens the cover, and a later one, finding it
        // open, takes the fuses and removes the button.
        if (cover_closed.visible()) {
            sound("MetalHatch");
            hide(cover_closed, Room11::_instance->cover2_closed);
            show(child("cover_open"), Room11::_instance->child("cover2_open"));
        } else if (giveItem("Room11Fuses", fuses.position() + Point{65, 52})) {
            hide(fuses, coverBtn);
        }
    }

    Clip& bracket = child("bracket");
    Clip& bracketBtn = child("bracketBtn");
    Clip& cover_closed = child("cover_closed");
    Clip& coverBtn = child("coverBtn");
    Clip& fuses = child("fuses");
};

}  // namespace tessark::room11
