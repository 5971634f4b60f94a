/*
 * Clips driven by their frame scripts: each constructor turns the mouse off and then calls its own
 * frameShown(1), so the random jump or the stop is made as soon as the clip exists.
 */
#include "Decorations.h"

#include "stage/Stage.h"

namespace tessark {
namespace {

/// From the first frame, where a jump to itself would only run its script again.
void skipAhead(stage::Clip& clip, double frame) {
    if (frame >= 2) clip.gotoAndPlay(static_cast<int>(frame));
}

}  // namespace

FlyClip::FlyClip(const stage::Layout& layout) : Clip(layout) {
    setMouseEnabled(false);
    FlyClip::frameShown(1);
}

void FlyClip::frameShown(int frame) {
    if (frame == 1) skipAhead(*this, std::round(175 * stage::random()));
    // Back to 2 and not 1, so that the random jump is not made again on each loop.
    if (frame == 180) gotoAndPlay(2);
}

SpiderClip::SpiderClip(const stage::Layout& layout) : Clip(layout) {
    setMouseEnabled(false);
    SpiderClip::frameShown(1);
}

void SpiderClip::frameShown(int frame) {
    // A draw of 0.5 goes to frame 550.
    if (frame == 1) skipAhead(*this, 1100 * stage::random());
}

SparkleClip::SparkleClip(const stage::Layout& layout) : Clip(layout) {
    setMouseEnabled(false);
    SparkleClip::frameShown(1);
}

void SparkleClip::frameShown(int frame) {
    if (frame == 1) stop();
}

}  // namespace tessark
