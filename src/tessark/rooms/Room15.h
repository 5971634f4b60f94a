#pragma once

#include "tessark/rooms/Level.h"

namespace tessark {

/// The Watchtower. Three weights raise the telescope and a sharp iron, and the tower lights show the telescope a
/// course. The shaft and the key work the winch that hauls the airship in. Cut its rope, set its compass, and fly.
class Room15 : public Level {
public:
    static inline Room15* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room15();

    void animateAirship() { after(0.1, &Room15::airshipAnimation); }

    // What the closeups change in the scene.
    Clip& rope = child("rope");
    Clip& weights = child("weights");
    Clip& telescope = child("telescope");
    Clip& box_cover = child("box_cover");
    Clip& box_closed = child("box_closed");
    Clip& box_empty = child("box_empty");
    Clip& box_weight = child("box_weight");
    Clip& weight_large = child("weight_large");
    Clip& weight_small2 = child("weight_small2");
    Clip& key = child("key");
    Clip& lights = child("lights");
    Clip& winch_lever = child("winch.winch_lever");
    Clip& winch_key_off = child("winch.winch_key_off");
    Clip& winch_key_on = child("winch.winch_key_on");
    Clip& shaft_start = child("shaft_start");
    Clip& shaft_solved = child("shaft_solved");

private:
    bool closeInnerView() override;
    void stopMainEffects() override;
    void startMainEffects() override;
    void disposeRoom() override;

    void airshipAnimation();
    void shakeSchaft(Point way);
    void stopAnimating();

    Clip& airship = child("airship");
    Clip& schaft = child("schaft");
    const std::vector<Clip*> cogs = numbered("cog", 2);
    const std::vector<Clip*> flies = numbered("flies", 2);
    bool animationComplete = false;
};

namespace room15 {
inline Room15& scene() {
    return *Room15::_instance;
}
}  // namespace room15

}  // namespace tessark
