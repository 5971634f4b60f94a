/*
 * Ages the puffs on each tick, drops the faded ones, and adds a new one once the interval has
 * passed.
 */
#include "tessark/effects/Smoke.h"

#include "tessark/effects/Chance.h"

namespace tessark {
namespace {

constexpr double DRAG = 0.96;
constexpr double SWELL = 0.02;

}  // namespace

Smoke::Smoke(const Kind& kind) : kind_(kind) {
    setMouseEnabled(false);
    onTick(&Smoke::tick);
}

void Smoke::tick() {
    if (paused) return;
    for (Puff& puff : puffs_) age(puff);
    // age() destroys a faded picture and nulls its pointer, so the entry must go before the next
    // tick would use it.
    std::erase_if(puffs_, [](const Puff& puff) { return !puff.picture; });
    if (parent() && stage::milliseconds() - lastSmoke > kind_.interval) addPuff();
}

void Smoke::addPuff() {
    Node& picture = add<stage::Clip>(kind_.puff);
    picture.setAlpha(stage::random());
    picture.setScale(stage::random());
    if (kind_.spin != 0) picture.setRotation(randomBetween(0, 290));

    const double vx = kind_.drifts ? -0.8 - stage::random() - stage::random() : 0;
    // Up is negative: with a rise of 1.5 a puff climbs between 0.5 and 1.5 units a tick.
    puffs_.push_back({&picture, {vx, stage::random() - kind_.rise}});
    lastSmoke = stage::milliseconds();
}

void Smoke::age(Puff& puff) const {
    Node& picture = *puff.picture;
    // Only the sideways speed dies away; the rise stays as it was drawn.
    puff.velocity.x *= DRAG;
    picture.moveBy(puff.velocity);
    picture.rotateBy(kind_.spin);
    picture.setScale(picture.scaleY() + SWELL);
    picture.setAlpha(picture.alpha() - kind_.fade);
    if (picture.alpha() >= 0) return;
    picture.destroy();
    puff.picture = nullptr;
}

}  // namespace tessark
