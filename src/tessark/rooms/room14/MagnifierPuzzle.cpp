/*
 * Enlarges the part of a photo that lies under a magnifier, which two levers steer, one for each
 * axis. Magnifier and photo can be laid in either order, and the glass appears once both are
 * there. A lever's move sets the magnifier, a stick and the glass from the lever's place, redraws
 * the glass and then carries the position over to the desk and the room.
 */
#include "tessark/rooms/room14/MagnifierPuzzle.h"

#include "tessark/rooms/Room14.h"
#include "tessark/rooms/room14/CloseupRoom14_4.h"

namespace tessark::room14 {

namespace {

constexpr double GLASS_WIDTH = 150;
constexpr double GLASS_HEIGHT = 150;
constexpr double MAG_FACTOR = 5.5;
constexpr Point PHOTO_OFFSET{315, 100};

}  // namespace

MagnifierPuzzle::MagnifierPuzzle(CloseupRoom14_4& host) : View("MagnifierPuzzle"), main(host) {
    board.moveTo({315, 97});
    glass.hide();
    glass.setMask(&child("magnifier.lens"));  // the glass is round
    onPress(magnifier_btn, &MagnifierPuzzle::layItem);
    across.onMove(&MagnifierPuzzle::followAcross).onEnd(&MagnifierPuzzle::followAcross);
    down.onMove(&MagnifierPuzzle::followDown).onEnd(&MagnifierPuzzle::followDown);
    for (Slide* lever : {&across, &down}) lever->raisesView().endsOver(*this).sounds("", "flashlight").arm();
}

void MagnifierPuzzle::layItem() {
    if (useItem("Room14Magnifier")) {
        show(magnifier, main.stand_magnifier, Room14::_instance->stand_magnifier);
    } else if (useItem("Room14Photo")) {
        layPhoto();
    } else {
        return;
    }
    sound("Whoosh");
    // With one of the two still to come, the button stays in place to receive it.
    if (!magnifier.visible() || !hugePhoto) return;
    glass.show();
    magnifier_btn.hide();
}

void MagnifierPuzzle::layPhoto() {
    show(main.photo, Room14::_instance->stand_photo);
    hugePhoto.emplace("HugePhoto");
    board.picture = stage::Picture("MagnifierPic");
    // The levers work before the photo is laid, so the magnifier may have moved already and the
    // glass has to be centred on it here.
    glass.moveTo(magnifier.position() - Point{GLASS_WIDTH / 2, GLASS_HEIGHT / 2});
    drawGlass();
    for (Node* part : Nodes{&glass, &magnifier, &l1, &l2, &magnifier_btn}) part->raise();
}

void MagnifierPuzzle::followAcross() {
    // The lever runs from 430 to 840, which takes the magnifier from 379 to 789.
    magnifier.setX(l1.x() - 51);
    levelStick.setX(l1.x() - 312);
    glass.setX(magnifier.x() - GLASS_WIDTH / 2);
    drawGlass();
    mirrorGlass();
}

void MagnifierPuzzle::followDown() {
    magnifier.setY(l2.y() + 160);
    uprightStick.setX(l2.y() + 110);  // its lever is turned by a right angle
    glass.setY(magnifier.y() - GLASS_HEIGHT / 2);
    drawGlass();
    mirrorGlass();
}

void MagnifierPuzzle::mirrorGlass() {
    // The desk and the room show the photo smaller: the glass keeps its place over it there too.
    const Point onPhoto = magnifier.position() - Point{315, 97};
    // With the magnifier at (515, 297) onPhoto is (200, 200), which gives (405, 370.4) on the desk
    // and about (726.4, 372.6) in the room.
    const Point onDesk = Point{346, 316} + Point{onPhoto.x * 0.295, onPhoto.y * 0.272};
    main.stand_magnifier.moveTo(onDesk);
    Room14::_instance->stand_magnifier.moveTo(Point{530, 193} + onDesk * 0.485);
}

void MagnifierPuzzle::drawGlass() {
    if (!hugePhoto) return;
    const auto corner = [](double onSmallPhoto, double block, double whole) {
        // Centres the block on the enlarged point but keeps it inside the picture: 100 gives 550 -
        // 75 = 475, while 10 gives -20 and so 0. The picture must be no smaller than the block, or
        // the bounds of the clamp would cross.
        return std::floor(std::clamp(onSmallPhoto * MAG_FACTOR - block / 2, 0.0, whole - block));
    };
    const Point spot = magnifier.position() - PHOTO_OFFSET;
    glass.picture = {GLASS_WIDTH, GLASS_HEIGHT};
    glass.picture.copyPixels(
        *hugePhoto, {corner(spot.x, GLASS_WIDTH, hugePhoto->width()), corner(spot.y, GLASS_HEIGHT, hugePhoto->height()),
                     GLASS_WIDTH, GLASS_HEIGHT});
}

}  // namespace tessark::room14
