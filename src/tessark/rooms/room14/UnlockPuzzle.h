#pragma once

#include <array>

#include "tessark/GeneralDisabler.h"
#include "tessark/controls/Miniature.h"
#include "tessark/controls/View.h"

namespace tessark::room14 {

/// A closeup with a door that a lamp lock keeps shut.
class LockedDoor {
public:
    virtual void unlockPuzzleUpdate() = 0;
    virtual void doorUnlockComplete() = 0;

protected:
    ~LockedDoor() = default;
};

/// A lock of fourteen lamps, which opens when exactly the right ones are out.
class UnlockPuzzle : public View {
public:
    explicit UnlockPuzzle(LockedDoor& host);

    /// The patterns of the terrarium and of the lab. Each comes with its door's emblem.
    void configurationOne();
    void configurationTwo();

    void drawInto(Miniature& miniature) { miniature.redraw(*this, {&disabler}); }

private:
    static constexpr int LAMPS = 14;
    using Combo = std::array<int, LAMPS>;  ///< 1 for a lamp that is out

    void switchLamp(int index);

    LockedDoor& main;
    GeneralDisabler& disabler = child<GeneralDisabler>("disabler");
    const std::vector<Clip*> buttons = numbered("b", LAMPS);
    const std::vector<Clip*> lamps = numbered("l", LAMPS);
    Clip& cactus_emblem = child("cactus_emblem");
    Clip& flask_emblem = child("flask_emblem");
    Combo currentCombo{};
    Combo correctCombo{};
};

}  // namespace tessark::room14
