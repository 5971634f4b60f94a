#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

/// The Beach. The wreck's metal detector, with the beacon's battery, finds three buried boxes. Their disks open the
/// chest that holds the key.
class Room9 : public Level {
public:
    static inline Room9* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room9();

    void goBack() override;
    void removeMetalDetector();
    void removeShovel();

    Clip& beacon_light = child("beacon_light");
    Clip& light = child("beacon_light.light");

private:
    bool closeInnerView() override;
    void stopMainEffects() override { light.stop(); }
    void startMainEffects() override;
    void gotoExit();
    void inventoryItemSelected();
    void inventoryItemDeselected();
    bool closeAllPopUps();
    bool hideMetalDetectorPuzzle();
};

/// A part of the beach scene, for the closeups that change it.
inline Clip& onBeach(const std::string& name) {
    return Room9::_instance->child(name);
}

}  // namespace tessark
