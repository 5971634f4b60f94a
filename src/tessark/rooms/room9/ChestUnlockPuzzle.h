#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room9 {

class CloseupRoom9_5;

/// The chest's lock: three disks, each turned by its button, and a lever that stacks them into one picture.
class ChestUnlockPuzzle : public View {
public:
    explicit ChestUnlockPuzzle(CloseupRoom9_5& host);

private:
    void placeDisks();
    void rotateDisk(int disk);
    void moveLever(double step);
    void setInserted(bool inserted);
    void checkComplete();
    bool allPlaced() const;

    CloseupRoom9_5& main;
    const std::vector<Clip*> disks = numbered("c", 3);
    const std::vector<Clip*> carriers = numbered("p", 3);
    const std::vector<Clip*> buttons = numbered("b", 3);
    Clip& handle1 = child("handle1");
    Clip& install_btn = child("install_btn");
    Turn lever{*this, handle1, Smoothed{}};

    bool disksInserted = false;
    bool turning = false;
};

}  // namespace tessark::room9
