#pragma once

#include "tessark/controls/Miniature.h"
#include "tessark/rooms/Level.h"

namespace tessark {

/// The Laboratory. The box holds the tools that free the magnifier and the photo, and the photo and a letter open the
/// lab and the terrarium. With sap from the cactus, the lab's machine mixes an acid that eats the tower door's lock.
class Room14 : public Level {
public:
    static inline Room14* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room14();

    // What the closeups change in the scene.
    Clip& box_cover = child("box_cover");
    Clip& scale_tilted = child("scale_tilted");
    Clip& scale_level = child("scale_level");
    Clip& box_cover_open = child("box_cover_open");
    Clip& wrench = child("wrench");
    Clip& tweezers = child("tweezers");
    Clip& magnifier = child("magnifier");
    Clip& photo1 = child("photo1");
    Clip& photo2 = child("photo2");
    Clip& door_left_closed = child("door_left_closed");
    Clip& combo_left_open = child("combo_left_open");
    Clip& cover = child("cover");
    Clip& door_right_closed = child("door_right_closed");
    Clip& door_right_open = child("door_right_open");
    Clip& combo_right_door = child("combo_right_door");
    Clip& combo_right_open = child("combo_right_open");
    Clip& acid = child("acid");
    Clip& tower_door_open = child("tower_door_open");
    Clip& stand_photo = child("stand_photo");
    Clip& stand_magnifier = child("stand_magnifier");
    Miniature& unlockBitmap = make<Miniature>(
        *this, Miniature::Plan{
                   .scale = {0.05, 0.05}, .size = {60, 60}, .position = {176, 364}, .rotation = -5, .under = {&cover}});

private:
    void goBack() override;
    bool closeInnerView() override;
    void unlockPuzzleUpdateMain();

    Clip& initial_cover = child("initial_cover");
};

}  // namespace tessark
