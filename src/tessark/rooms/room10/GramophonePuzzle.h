#pragma once

#include <array>
#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room10 {

class CloseupRoom10_4;

/// The gramophone from above. The right lever chooses the way that the disc spins and the left one sets a catch.
/// Spinning forwards knocks the catch back; spinning backwards against it folds the disc up and bares the glass ball.
class GramophonePuzzle : public View {
public:
    explicit GramophonePuzzle(CloseupRoom10_4& host);

    bool gramophoneWinded = false;
    Clip& handle = child("handle");

private:
    void removeRecord();
    bool rightLeverRefuses(double step);
    bool leftLeverRefuses(double step);
    void setDrive(int way);
    void setCatch(bool set);
    void leftLeverReleased();
    void snap(Clip& lever, double angle);
    /// The gramophone's levers, seen from across the room, stand as these do.
    void showLevers();
    void spin();
    void fold();

    CloseupRoom10_4& main;
    Clip& record_btn = child("record_btn");
    Clip& record = child("record");
    Clip& right_lever = child("right_lever");
    Clip& left_lever = child("left_lever");
    Clip& pieces = child("pieces");
    Clip& hider = child("hider");
    Clip& train_large = child("train_large");
    Clip& train_medium = child("train_medium");
    Clip& train_small = child("train_small");
    std::array<Clip*, 2> leftCopies;  ///< in the closeup and in the scene
    std::array<Clip*, 2> rightCopies;
    Turn rightLever{*this, right_lever, Smoothed{.factor = 0.5}};
    Turn leftLever{*this, left_lever, Smoothed{.factor = 0.5}};

    int drive = 0;  ///< 1 clockwise, -1 the other way
    bool catchSet = false;
    double rotAmout = 0;  ///< the disc's degrees a tick
};

}  // namespace tessark::room10
