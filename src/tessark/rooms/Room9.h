#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

struct InventoryEvent;

/// The Beach. The wreck holds a metal detector and the beacon its battery; they find three buried boxes, whose disks
/// open the chest with the key to the door in the cliff. The map and the boxes show while they are selected.
class Room9 : public Level {
public:
    static inline Room9* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room9();

    /// Each takes its tool away once all three dig spots are done with it.
    void removeMetalDetector();
    void removeShovel();

    // What the closeups change in the scene. The dig spots find their own parts by name.
    Clip& beacon_light = child("beacon_light");
    Clip& light = child("beacon_light.light");
    Clip& beacon_cover = child("beacon_cover");
    Clip& battery = child("battery");
    Clip& ship_closed = child("ship_closed");
    Clip& chest_closed = child("chest_closed");
    Clip& key = child("key");
    Clip& door_closed = child("door_closed");

private:
    bool closeInnerView() override;
    void stopMainEffects() override { light.stop(); }
    void startMainEffects() override;

    void gotoExit();
    void selectionChanged(const InventoryEvent& event);
    bool popUpShows() const;
    void closeAllPopUps();
    bool hideMetalDetectorPuzzle();
};

}  // namespace tessark
