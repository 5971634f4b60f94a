#pragma once

#include "tessark/rooms/Level.h"
#include "tessark/ui/InventoryEvent.h"

namespace tessark {

class Flyer;

/// The Botanic Garden. Light and water make a dry plant bloom, and its cloud wakes a mirror and a painting. Three boxes
/// hold the dials for the garden door, and the painting shows how they must stand.
class Room6 : public Level {
public:
    static inline Room6* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room6();

    /// The plant's cloud swells over the garden and leaves a haze behind.
    void animateClould();
    void showLampsAimed();

    // What the closeups change in the scene.
    Clip& mini_box1 = child("mini_box1");
    Clip& mini_box2 = child("mini_box2");
    Clip& mini_box3 = child("mini_box3");
    Clip& bucket_up = child("bucket_up");
    Clip& bucket_down = child("bucket_down");
    Clip& water_carry = child("water_carry");
    Clip& scissors = child("scissors");
    Clip& pillow = child("pillow");
    Clip& pillow_aside = child("pillow_aside");
    Clip& plant_green = child("plant_green");
    Clip& plant_active = child("plant_active");
    Clip& door_closed_no_plants = child("door_closed_no_plants");
    Clip& door_lock = child("door_lock");
    Clip& door_open = child("door_open");

private:
    /// The first closeups are places in the garden. The rest are the boxes, which open from the inventory.
    static constexpr int PLACES = 6;
    static constexpr int BOXES = 3;

    void inventoryChanged(const InventoryEvent& event);
    void openBox(int box);
    bool closeBox();
    Closeup& boxCloseup(int box) const { return *closeups[PLACES + box]; }

    void cloudBurst();
    void cloudSettled();
    void enablePlaces(bool enabled);

    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;

    Clip& clould1 = child("clould1");
    Clip& clould2 = child("clould2");
    const std::vector<Flyer*> leaves;

    /// Whether the box that shows was opened straight from the scene.
    bool boxOverScene = false;
};

}  // namespace tessark
