/*
 * Measures the screen, lays it on its long side and works out how many units it shows beyond the
 * base width. `Main::OS` must be set beforehand, since it selects the source of the size.
 */
#include "tessark/ScaleManager.h"

#include "stage/Stage.h"
#include "tessark/Main.h"

namespace tessark {
namespace {

platform::Size measureScreen() {
    const stage::Stage& stage = stage::Stage::current();
    // Here the width is already in stage units, so it is paired with the base height rather than a
    // pixel height.
    if (Main::OS == "WIN") return {static_cast<int>(std::lround(stage.visibleArea().width)), ScaleManager::baseHeight};

    const platform::ImmersiveMode* immersive = stage.host.system.immersiveMode();
    if (Main::OS == "IPH" || !immersive) return stage.host.system.screenSize();

    const platform::Size size = immersive->size();
    stage::trace("size " + std::to_string(size.width) + ", " + std::to_string(size.height));
    return size;
}

}  // namespace

void ScaleManager::calculate() {
    const platform::Size size = measureScreen();
    screenW = std::max(size.width, size.height);
    screenH = std::min(size.width, size.height);
    if (screenH <= 0) return;

    // 1920 by 1080 gives 1920 * 750 / 1080 = 1333.3, so `xAdjust` becomes 333.3; 1024 by 768 gives
    // exactly 1000 and 0. The cast keeps the fraction.
    const double edge = static_cast<double>(screenW) * baseHeight / screenH;
    if (edge >= baseWidth) xAdjust = edge - baseWidth;
}

void ScaleManager::reset() {
    xAdjust = 0;
    screenW = screenH = 0;
}

}  // namespace tessark
