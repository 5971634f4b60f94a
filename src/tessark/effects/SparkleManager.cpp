/*
 * Counts ticks up to a random wait, plays a random sparkle and draws the next wait.
 */
#include "tessark/effects/SparkleManager.h"

#include "tessark/Utils.h"

namespace tessark {

SparkleManager::SparkleManager(std::vector<stage::Clip*> allSparkles) : items(std::move(allSparkles)) {
    startWaiting();
    // With no sparkles it never ticks, so tick() need not check for an empty list.
    if (!items.empty()) onTick(&SparkleManager::tick);
}

void SparkleManager::tick() {
    if (paused || ++cnt < speed) return;
    items[static_cast<std::size_t>(Utils::randRange(0, items.size() - 1.0))]->play();
    startWaiting();
}

void SparkleManager::startWaiting() {
    speed = static_cast<int>(Utils::randRange(range.min, range.max));
    cnt = 0;
}

}  // namespace tessark
