#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room5 {

class CloseupRoom5_4;

/// The door over the machine's knobs. Its handle turns one way only, and draws the bolt.
class LockCloseup : public View {
public:
    explicit LockCloseup(CloseupRoom5_4& host);

private:
    void drawBolt(double step);
    void testOpen();

    CloseupRoom5_4& main;
    Clip& handle = child("handle");
    Clip& lever = child("lever");
    Clip& lever_btn = child("lever_btn");
    Turn turn{*this, lever_btn, handle, Following{.offset = 100, .factor = 0.1}};
};

}  // namespace tessark::room5
