#pragma once

#include "tessark/rooms/room12/CellUnlockPuzzle.h"

namespace tessark::room12 {

/// The two cells from close by. The first holds the matches, the second the wood.
class JailCloseup2 : public View {
public:
    explicit JailCloseup2(Clip& jail);

    void cellPuzzleComplete(int cell);

    CellUnlockPuzzle& cellUnlockPzl = addInner<CellUnlockPuzzle>(*this);

private:
    void showUnlockPuzzle(int cell);

    Clip& main;
    Clip& matches = child("matches");
    Clip& wood = child("wood");
};

/// The jail under the floor, seen from the foot of the ladder down from the manhole.
class JailCloseup : public View {
public:
    JailCloseup();

    JailCloseup2& jailCloseup2 = addInner<JailCloseup2>(static_cast<Clip&>(*this));

private:
    Clip& belt = child("belt");
    Clip& coin = child("coin");
};

}  // namespace tessark::room12
