/*
 * Scatters the drops over the area once, then moves them on each tick by a steady wind and a
 * random fall, and sends those that pass the bottom back to the top.
 */
#include "tessark/effects/rain/Rain.h"

#include "tessark/effects/Chance.h"

namespace tessark {

void Rain::init(int drops, int fallSpeed, int windSpeed, int hArea, int vArea, std::string_view dir) {
    const bool right = dir == "right";
    // Blowing right, drops come in again from x = -100 to hArea; blowing left, from 0 to hArea +
    // 100.
    const double offset = right ? -50 : 50;
    fall_ = fallSpeed;
    wind_ = right ? windSpeed : -windSpeed;

    // Drops come in further out on the side that the wind blows from.
    entry_ = {std::min(0.0, 2 * offset), 0, hArea + 2 * std::abs(offset), static_cast<double>(vArea)};

    for (int i = 0; i < drops; ++i) {
        Node& drop = add<stage::Clip>("RainDrop");
        const double size = std::round(randomBetween(3, 13)) / 10;
        drop.moveTo({randomBetween(0, hArea + offset), randomBetween(0, vArea)});
        drop.setScale(right ? -size : size, size);
        dropsVector.push_back(&drop);
    }

    if (right || dir == "left") {
        onTick(&Rain::tick);
    } else {
        stage::trace("There is some error dude...");
    }
}

void Rain::tick() {
    if (paused) return;
    for (Node* drop : dropsVector) {
        drop->moveBy({wind_, randomBetween(0, fall_)});
        const double length = drop->height();
        // The drop goes its own height past the bottom and starts again as far above the top, so
        // the jump happens outside the area.
        if (drop->y() > entry_.bottom() + length) drop->moveTo({randomBetween(entry_.x, entry_.right()), -length});
    }
}

}  // namespace tessark
