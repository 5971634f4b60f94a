#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room3/LockPuzzle.h"
#include "tessark/rooms/room3/WheelPuzzle.h"

namespace tessark::room3 {

/// The wheel machine and the three post boxes. The second box holds a coin, and the third the line lock with its
/// secret compartment.
class CloseupRoom3_4 : public Closeup {
public:
    CloseupRoom3_4();

    void powerMachine();
    void postUnlockPuzzleComplete();

    LockPuzzle& lockPzl = addInner<LockPuzzle>(*this);
    WheelPuzzle& wheelPzl = addInner<WheelPuzzle>(*this);

private:
    struct PostBox {
        Clip &btn, &closed, &openInScene;
    };

    void openBox(const PostBox& box);
    void openPost1();
    void openPost2();
    void openPost3();
    void showUnlockPuzzle() { openInner(lockPzl); }
    void showWheelPuzzle() { openInner(wheelPzl); }

    const PostBox post1, post2, post3;
    Clip& coin1 = child("coin1");
    Clip& secret_comp_closed = child("secret_comp_closed");
    Clip& lock_solved = child("lock_solved");
    Clip& key = child("key");
    Clip& plazma_off = child("plazma_off");
    Clip& plasma_light = child("plasma_light");
};

}  // namespace tessark::room3
