#include "tessark/effects/SparkleManager.h"

#include "tessark/Utils.h"

namespace tessark {

SparkleManager::SparkleManager(std::vector<stage::Clip*> allSparkles) : items(std::move(allSparkles)) {
    startWaiting();
    if (!items.empty()) onTick(&SparkleManager::tick);
}

void SparkleManager::tick() {
    if (paused || ++cnt < speed) return;
    items[Utils::randRange(0, static_cast<int>(items.size()) - 1)]->play();
    startWaiting();
}

void SparkleManager::startWaiting() {
    speed = Utils::randRange(range.min, range.max);
    cnt = 0;
}

}  // namespace tessark
