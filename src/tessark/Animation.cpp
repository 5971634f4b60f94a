/*
 * Fades a node's alpha with a tween that the node itself owns, and hands the optional sound to
 * FXSounds as a separate delayed play, which does not depend on that tween.
 */
#include "tessark/Animation.h"

#include "tessark/FXSounds.h"

namespace tessark {

namespace {

constexpr double FADE_SECONDS = 0.2;

void fadeTo(stage::Node& item, double alpha, const std::string& sound) {
    if (!sound.empty()) FXSounds::delayedPlay(FADE_SECONDS / 2, sound);
    item.tween(item, FADE_SECONDS).alpha(alpha);
}

}  // namespace

void Animation::fadeIn(stage::Node& item, const std::string& playSound) {
    item.show();
    item.setAlpha(0);
    fadeTo(item, 1, playSound);
}

void Animation::fadeOut(stage::Node& item, const std::string& playSound) {
    fadeTo(item, 0, playSound);
}

}  // namespace tessark
