#pragma once

#include "support/Player.h"
#include "tessark/tutorial/Tutorial.h"

namespace test {

/// The tutorial's step, or -1 while it is hidden.
int shownStep();

/// Does what a step of the tutorial asks, and all that lies between it and the next.
void doLesson(Player& play, tessark::Tutorial::Step step);

/// Follows the tutorial from the step that shows until that one does.
void followTutorialTo(Player& play, tessark::Tutorial::Step step);

/// Plays level 1 from the step that shows to its exit, with all coins if the tutorial was followed from its start.
void escapeFromYard(Player& play);

}  // namespace test
