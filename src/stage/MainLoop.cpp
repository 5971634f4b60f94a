/*
 * Turns uneven real time into even ticks. Elapsed time is added to owed_ and paid off in whole
 * ticks, each of which delivers queued input before the stage moves on. The remainder carries over
 * to the next round, and drawing follows the ticks, at most once a round.
 */
#include "stage/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace stage {
namespace {

bool isMove(const platform::Input& input) {
    return input.kind == platform::Input::Kind::pointerMove;
}

}  // namespace

MainLoop::MainLoop(Stage& stage, platform::Window& window)
    : stage_(stage), window_(window), renderer_(std::in_place, stage, window.video()) {}

void MainLoop::run() {
    Clock::time_point now = Clock::now();
    for (Clock::time_point before = now; advance(now - before); before = std::exchange(now, Clock::now())) {
        // With 10 ms owed this wakes about 6.7 ms after `now`, when the next tick falls due.
        std::this_thread::sleep_until(now + TICK - owed_);
    }
}

bool MainLoop::advance(Clock::duration elapsed) {
    const platform::WindowEvents events = window_.poll();
    for (const platform::Input& input : events.inputs) queue(input);

    for (owed_ = std::min(owed_ + elapsed, MOST_TICKS_AT_ONCE * TICK); owed_ >= TICK; owed_ -= TICK) {
        deliverInput();
        stage_.tick();
    }
    if (events.closed || stage_.wantsToQuit()) return false;

    // The new renderer must be in place before invalidate, or the call would go to the old one.
    if (events.texturesLost) renderer_.emplace(stage_, window_.video());
    if (events.exposed) renderer_->invalidate();
    if (!window_.minimised() && renderer_->render()) renderer_->present();
    return true;
}

void MainLoop::queue(const platform::Input& input) {
    // Adjacent moves collapse into the latest, but moves on either side of a press stay apart, so
    // the press keeps its place.
    if (isMove(input) && !inputs_.empty() && isMove(inputs_.back())) inputs_.pop_back();
    inputs_.push_back(input);
}

// Puzzles turn by a step for each move, so a tick takes one move, however fast the mouse reports.
void MainLoop::deliverInput() {
    for (bool moved = false; !inputs_.empty(); inputs_.pop_front()) {
        // The second move stays queued for the next tick, with all that follows it.
        if (isMove(inputs_.front()) && std::exchange(moved, true)) return;
        stage_.handle(inputs_.front());
    }
}

}  // namespace stage
