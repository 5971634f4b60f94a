/*
 * Scatters the motes over the box once, then moves each of them on every tick and turns it back at
 * a margin outside the box.
 */
#include "tessark/effects/dust/Dust.h"

#include "tessark/controls/Snap.h"
#include "tessark/effects/Chance.h"

namespace tessark {

DustParticle::DustParticle() : Clip("DustParticleBmp") {
    moveTo({randomBetween(0, Dust::w), randomBetween(0, Dust::h)});
    setScale(randomBetween(0.1, 0.5));
    setRotation(randomBetween(0, std::numbers::pi / 4));
    setAlpha(randomBetween(-0.3, 0.7));

    const stage::Point direction{randomBetween(-1, 1), randomBetween(-1, 1)};
    const stage::Point speed{randomBetween(3, 5), randomBetween(3, 5)};
    const double radius = Dust::randomNorm(1, 4);
    // The radius is 1, 5, 9 or 13, so along one axis a mote moves at most 5 * 0.03 * 13 = 1.95
    // units a tick.
    velocity_ = stage::Point{direction.x * speed.x, direction.y * speed.y} * (0.03 * radius);
    valpha = randomBetween(-0.02, -0.01);
}

void DustParticle::move() {
    rotateBy(valpha);
    setX(bounce(x() + velocity_.x, Dust::w, velocity_.x));
    setY(bounce(y() + velocity_.y, Dust::h, velocity_.y));
}

// The margin is a fifth of the side, so x runs from -40 to 240. A mote that gets there is put on
// the edge with its speed reversed, and its next step leads back in. The spin turns round too.
double DustParticle::bounce(double place, double size, double& speed) {
    const double margin = size / 5;
    if (place > -margin && place < size + margin) return place;
    speed = -speed;
    valpha = -valpha;
    return std::clamp(place, -margin, size + margin);
}

Dust::Dust() {
    setMouseEnabled(false);
    particleHolder.setMask(&particleMask);
    for (int i = 0; i < particleCount; ++i) particles.push_back(&particleHolder.add<DustParticle>());
    onTick(&Dust::tick);
}

void Dust::pause(bool flag) {
    paused = flag;
    setVisible(!flag);
}

double Dust::randomNorm(double mean, double stdev) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += randomBetween(-1, 1);
    // A sum of 1.6 rounds to 2, which gives 9 for a mean of 1 and a stdev of 4.
    return std::abs(roundHalfUp(sum) * stdev) + mean;
}

void Dust::tick() {
    if (paused) return;
    for (DustParticle* particle : particles) particle->move();
}

}  // namespace tessark
