#pragma once

#include "tessark/controls/View.h"

namespace tessark::room11 {

class CloseupRoom11_2;

/// Sixteen tiles that turn a quarter at a press, until they show the serpent and the lighthouse.
class UnlockPuzzle : public View {
public:
    explicit UnlockPuzzle(CloseupRoom11_2& host);

private:
    void turnTile(Clip* tile);
    void tileTurned();
    bool solved() const;

    CloseupRoom11_2& main;
    const std::vector<Clip*> tiles = numbered("p", 16);
    bool armed = true;
};

}  // namespace tessark::room11
