/*
 * Takes a stretch of beach from search to dug-up box, and adds what is special to three such
 * places. The search calls boxFound, which shows the cross and arms x_button, and dig then needs
 * the shovel selected before it uncovers the box. Pictures here have twins in the scene under the
 * same names, and both must change together.
 */
#include "tessark/rooms/room9/DigSpots.h"

#include "tessark/Animation.h"

namespace tessark::room9 {

// The members are set in the order of their declaration, so the detector puzzle reads spot before
// it is moved into plan, and x_button can use plan.number afterwards. The puzzle gets a half-built
// DigSpot and may only keep the reference.
DigSpot::DigSpot(Plan spot)
    : Closeup(spot.asset),
      metalDetectorPzl(addInner<MetalDetectorPuzzle>(*this, spot.goal, spot.rocks, spot.number)),
      plan(std::move(spot)) {
    onPress(child("detector_btn"), &DigSpot::openSearch);
}

View::Nodes DigSpot::both(const std::string& name) {
    return {&child(name), &Room9::_instance->child(name)};
}

void DigSpot::hideUnder(const std::string& control, const std::string& cover, const std::string& thing,
                        bool (*take)()) {
    Clip* button = &child(control);
    // Both handlers outlive this call, so they copy the cover's name and the pointers. If take
    // returns false, the pictures stay and the control does not pass on to the search.
    const auto takeThing = [this, button, take, pictures = both(thing)] {
        if (!take()) return;
        for (Node* picture : pictures) picture->hide();
        nextPress(*button, &DigSpot::openSearch);
    };
    onPress(*button, [this, button, cover, takeThing] {
        Animation::fadeOut(child(cover), "WhooshShort");
        hide(Room9::_instance->child(cover));
        Animation::fadeIn(child(cover + "_aside"));
        show(Room9::_instance->child(cover + "_aside"));
        nextPress(*button, takeThing);
    });
}

void DigSpot::openSearch() {
    if (!found && selected("Room9DetectorCharged")) openInner(metalDetectorPzl);
}

void DigSpot::boxFound() {
    found = true;
    for (Node* mark : both("x" + plan.number)) mark->show();
    show(x_button);
    onPress(x_button, &DigSpot::dig);
    Room9::_instance->removeMetalDetector();
}

// Without the shovel selected the press changes nothing, and x_button stays armed for another try.
void DigSpot::dig() {
    if (!selected("Room9Shovel")) return;
    Room9& room = *Room9::_instance;
    dug = true;
    for (Node* mark : both("x" + plan.number)) mark->hide();
    show(child("box_cover"));
    uncover();
    hide(room.child("sand" + plan.number));
    room.removeShovel();

    // The box has a picture here and in the scene, but its cover only here, so the cover is added
    // by itself.
    Nodes pictures = both("box" + plan.number);
    pictures.push_back(&child("box_cover"));
    placeItem(x_button, plan.item, plan.from, pictures);
}

// The spot's number and its box's number differ: mark, sand and box pictures use 1, while the item
// is Room9Box2.
CloseupRoom9_3::CloseupRoom9_3() : DigSpot({"CloseupRoom9_3", "1", "Room9Box2", {698, 247}, {-116, -250}, {}}) {
    hideUnder("rock_btn", "rock1", "coin1", [] {
        giveCoin({384, 460});
        return true;
    });
}

void CloseupRoom9_3::uncover() {
    Animation::fadeOut(child("sand1_1"), "SandDigging");
}

CloseupRoom9_4::CloseupRoom9_4() : DigSpot({"CloseupRoom9_4", "3", "Room9Box3", {799, 575}, {-566, -1155}, {3, 4}}) {
    hideUnder("shovel_btn", "board", "shovel", [] { return giveItem("Room9Shovel", {653, 357}); });
    hideUnder("rock_btn", "rock2", "coin2", [] {
        giveCoin({352, 578});
        return true;
    });
    onPress(child("exit_btn"), [this] { openInner(exitCloseup); });
}

void CloseupRoom9_4::uncover() {
    Animation::fadeOut(child("sand3_2"), "SandDigging");
}

CloseupRoom9_5::CloseupRoom9_5() : DigSpot({"CloseupRoom9_5", "2", "Room9Box1", {829, 241}, {-562, -163}, {1, 2}}) {
    onPress(chest_btn, [this] { openInner(chestUnlockPzl); });
}

// The other two spots fade a layer out, whereas this one shows the box and fades a layer in.
void CloseupRoom9_5::uncover() {
    show(child("box2"));
    Animation::fadeIn(child("sand2_2"), "SandDigging");
}

// Called by the lock half a second after its check succeeds. The chest button, which opened the
// lock until now, serves the key from here on.
void CloseupRoom9_5::chestPuzzleComplete() {
    Room9& room = *Room9::_instance;
    sound("DoorOpen");
    hide(chestUnlockPzl, puzzle_cam_view, room.chest_closed);
    Animation::fadeIn(child("chest_open"));
    Animation::fadeOut(child("chest_lid"));
    show(child("key"), room.child("chest_open"), room.key);
    placeItem(chest_btn, "Room9Key", {430, 351}, {&child("key"), &room.key});
}

}  // namespace tessark::room9
