#pragma once

#include "tessark/controls/Miniature.h"
#include "tessark/effects/SparkleManager.h"
#include "tessark/rooms/Level.h"

namespace tessark {

/// The band of the slider panel's window that spells the code, which is all that its miniatures show.
inline constexpr stage::Point DIGITS_WINDOW{346, 215};

/// The Lounge. The fountain gives up a magnet and the picture hides a code. Together they open the safe in the table,
/// which holds the crank of the exit's pin lock.
class Room13 : public Level {
public:
    static inline Room13* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room13();

    // What the closeups change in the scene.
    Clip& doorLeft = child("doorLeft");
    Clip& doorRight = child("doorRight");
    Clip& drawerClosed = child("drawerClosed");
    Clip& fountainCover = child("fountainCover");
    Clip& picture = child("picture");
    Clip& pictureAside = child("pictureAside");
    Clip& tableTop = child("tableTop");
    const std::vector<Clip*> tableDigits = tableTop.numbered("nums", 4);
    Clip& screwdriver = child("screwdriver");
    Clip& fountainFish = child("fountainFish");
    Clip& fountainArm = child("fountainArm");
    const std::vector<Clip*> disks = numbered("disk", 4);

private:
    bool closeInnerView() override;
    void stopMainEffects() override { sparkles.pause(); }
    void startMainEffects() override { sparkles.pause(false); }
    void digitsPuzzleUpdate2();

    SparkleManager& sparkles = make<SparkleManager>(numbered("sparkle", 10));
    Miniature& digitsBitmap = make<Miniature>(*this, Miniature::Plan{.scale = {0.1016, 0.1016},
                                                                     .size = {50, 33},
                                                                     .position = {528.2, 334.5},
                                                                     .rotation = 5,
                                                                     .from = DIGITS_WINDOW});
};

namespace room13 {

inline Room13& scene() {
    return *Room13::_instance;
}

}  // namespace room13
}  // namespace tessark
