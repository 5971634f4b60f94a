#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room9/ChestUnlockPuzzle.h"
#include "tessark/rooms/room9/ExitCloseup.h"
#include "tessark/rooms/room9/MetalDetectorPuzzle.h"

namespace tessark::room9 {

/// A stretch of beach with a box under it: found with the detector, dug up with the shovel, and taken.
class DigSpot : public Closeup {
public:
    struct Plan {
        std::string_view asset;
        std::string number;  ///< of its mark, its sand and its box, here and in the scene
        std::string item;
        Point from;
        Point goal;
        std::vector<int> rocks;
    };

    void boxFound();

    MetalDetectorPuzzle& metalDetectorPzl;
    bool found = false;
    bool dug = false;

protected:
    explicit DigSpot(Plan spot);

    /// Shows what the shovel has done.
    virtual void uncover() = 0;

    /// Two presses on a control: the first sets a cover aside (where `cover`_aside shows it, here and in the scene),
    /// the second takes what it hid, if `take` can.
    /// After that the control is one more place to search from.
    void hideUnder(const std::string& control, const std::string& cover, const std::string& thing, bool (*take)());

private:
    /// A part of this closeup and its twin in the scene.
    Nodes both(const std::string& name);

    void openSearch();
    void dig();

    const Plan plan;
    Clip& x_button = child("x" + plan.number + "_button");
};

/// By the anchor.
class CloseupRoom9_3 : public DigSpot {
public:
    CloseupRoom9_3();

private:
    void uncover() override;
};

/// By the starfish, below the door in the cliff.
class CloseupRoom9_4 : public DigSpot {
public:
    CloseupRoom9_4();

    void open() override { directOpen = false; }

    ExitCloseup& exitCloseup = addInner<ExitCloseup>();
    bool directOpen = false;  ///< the door was opened from the scene, so going back leads straight there

private:
    void uncover() override;
};

/// By the ship's wheel and the chest.
class CloseupRoom9_5 : public DigSpot {
public:
    CloseupRoom9_5();

    void chestPuzzleComplete();

    Clip& puzzle_cam_view = child("puzzle_cam_view");
    ChestUnlockPuzzle& chestUnlockPzl = addInner<ChestUnlockPuzzle>(*this);

private:
    void uncover() override;

    Clip& chest_btn = child("chest_btn");
};

}  // namespace tessark::room9
