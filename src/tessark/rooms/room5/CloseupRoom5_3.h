#pragma once

#include "tessark/Closeup.h"

namespace tessark::room5 {

/// The hatch in the deck. It shows what it is waiting for, and opens once the submarine is on its way down.
class CloseupRoom5_3 : public Closeup {
public:
    CloseupRoom5_3();

    /// Hides the hint if it shows, and says whether it did.
    bool closeHint();

    Clip& red_light_off = child("red_light_off");

private:
    /// The next press shows the hint, in place of trying the hatch.
    void exchangeEventListeners();
    void showHint();
    void tryHatch();
    void leave();

    Clip& exit_btn = child("exit_btn");
    Clip& hint = child("hint");
};

}  // namespace tessark::room5
