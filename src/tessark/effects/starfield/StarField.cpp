/*
 * Two tick handlers share the list of stars: addStars puts one star a tick into the container
 * until the total is reached and then takes itself off, while moveStars drives those already
 * there. A star that leaves the box is not removed but sent back to the middle by restart, so
 * stars are reused. createField must come first, since it sets the container and the box that the
 * handlers need.
 */
#include "tessark/effects/starfield/StarField.h"

#include "tessark/effects/Chance.h"

namespace tessark {
namespace {

constexpr double START_SPEED = 0.25;
constexpr double ACCELERATION = 0.05;
constexpr double SCALE_ACCELERATION = 0.02;
constexpr double ALPHA_ACCELERATION = 0.006;

}  // namespace

StarField::~StarField() {
    // A newer field may have taken the pointer over, and must keep it.
    if (_instance == this) _instance = nullptr;
}

void StarField::createField(Node& container, int x, int y, int width, int height, int numberOfStars) {
    stage::trace("createField");
    _instance = this;
    pathToContainer = &container;
    box_ = {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height};
    starsTotal = numberOfStars;
    onTick(&StarField::addStars);
    enable();
}

void StarField::enable() {
    stage::trace(isStarted ? "Effect already running." : "Starting effect...");
    isStarted = true;
    onTick(&StarField::moveStars);
}

void StarField::disable() {
    stage::trace("DISABLE");
    stage::trace(isStarted ? "Stopping effect..." : "Effect is not running.");
    // move() raises an alpha below 0.9, so after enable() the stars fade in again from where they
    // stopped.
    for (const Star& star : starsArray) star.picture->setAlpha(0);
    if (isStarted) setAlpha(0);
    isStarted = false;
    offTick(&StarField::moveStars);
}

void StarField::addStars() {
    Node& picture = make<stage::Clip>("StarSmall");
    picture.setMouseEnabled(false);
    pathToContainer->addChild(picture);
    restart(starsArray.emplace_back(Star{&picture}));

    if (std::ssize(starsArray) < starsTotal) return;
    offTick(&StarField::addStars);
    stage::trace("\t Finished adding " + std::to_string(starsTotal) + " new stars.");
}

void StarField::moveStars() {
    for (Star& star : starsArray) move(star);
}

void StarField::move(Star& star) const {
    Node& picture = *star.picture;
    star.speed += ACCELERATION;
    picture.moveBy(star.heading * star.speed);
    // After a restart the scale takes about 25 ticks to get from 0.5 to 1, and the alpha about 150
    // to reach 0.9.
    if (picture.alpha() < 0.9) picture.setAlpha(picture.alpha() + ALPHA_ACCELERATION);
    if (picture.scaleX() < 1) picture.setScale(picture.scaleX() + SCALE_ACCELERATION);

    const bool inside = picture.x() > box_.x && picture.x() < box_.right() - picture.width() && picture.y() > box_.y &&
                        picture.y() < box_.bottom() - picture.height();
    if (!inside) restart(star);
}

void StarField::restart(Star& star) const {
    // Whole radians scatter round the circle as evenly as whole degrees would.
    const double angle = std::round(randomBetween(0, 360));
    star.heading = {std::cos(angle), std::sin(angle)};
    star.speed = START_SPEED;
    star.picture->moveTo(box_.centre());
    star.picture->setScale(0.5);
    star.picture->setAlpha(0);
}

}  // namespace tessark
