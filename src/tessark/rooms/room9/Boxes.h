/*
 * Runs the lid of a box closeup, shared by three boxes that differ in their asset, item and disk,
 * and adds a closeup with no behaviour of its own. Dragging turns c1 and c2 follows, checkLid
 * tests the angle at each release, and partLid opens the lid. From then on cover_btn leads to
 * takeDisk.
 */
#pragma once

#include "tessark/controls/Snap.h"
#include "tessark/controls/Turn.h"
#include "tessark/rooms/Room9.h"

namespace tessark::room9 {

/// A dug-up box, held in the hand. Its lid parts once it has been turned upright.
class BoxPopUp : public Closeup {
protected:
    // The disk number picks both the item and its picture: 2 stands for Room9SO2 and
    // special_object2.
    BoxPopUp(const char* asset, const char* box, int disk) : Closeup(asset), box_(box), disk_(std::to_string(disk)) {
        c1.setRotation(90);
        c2.setRotation(90);
        lid.onTurn([this] { c2.setRotation(c1.rotation()); })
            .sounds("UICLICK", "UICLICK")
            .onEnd(&BoxPopUp::checkLid)
            .arm();
    }

private:
    void checkLid() {
        if (!strictlyBetween(c1.rotation(), -5, 5)) return;
        // Turning ends before the tweens start, so a drag cannot pull against them.
        lid.finish();
        tween(c1, 0.15).rotation(0).ease(Ease::backOut);
        tween(c2, 0.15).rotation(0).ease(Ease::backOut).then(&BoxPopUp::partLid);
        onPress(cover_btn, &BoxPopUp::takeDisk);
    }

    void partLid() {
        sound("MetalSlide");
        tween(c1, 0.4).x(408).ease(Ease::backOut);
        tween(c2, 0.4).x(788).ease(Ease::backOut);
    }

    void takeDisk() {
        removeItem(box_);
        // If the disk cannot be given, its picture and the press handler stay, and another press
        // tries again.
        if (!giveItem("Room9SO" + disk_, {591, 304})) return;
        child("special_object" + disk_).hide();
        offPress(cover_btn);
    }

    const std::string box_;
    const std::string disk_;
    Clip& c1 = child("c1");
    Clip& c2 = child("c2");
    Clip& cover_btn = child("cover_btn");
    // Declared after c1 and cover_btn because its initialiser uses both references.
    Turn lid{*this, cover_btn, c1, Smoothed{}};
};

// Box and disk numbers do not match: Room9Box3 holds disk 1.
struct CloseupRoom9_6 : BoxPopUp {
    CloseupRoom9_6() : BoxPopUp("CloseupRoom9_6", "Room9Box3", 1) {}
};

struct CloseupRoom9_7 : BoxPopUp {
    CloseupRoom9_7() : BoxPopUp("CloseupRoom9_7", "Room9Box1", 2) {}
};

struct CloseupRoom9_8 : BoxPopUp {
    CloseupRoom9_8() : BoxPopUp("CloseupRoom9_8", "Room9Box2", 3) {}
};

/// The map.
struct CloseupRoom9_9 : Closeup {
    CloseupRoom9_9() : Closeup("CloseupRoom9_9") {}
};

}  // namespace tessark::room9
