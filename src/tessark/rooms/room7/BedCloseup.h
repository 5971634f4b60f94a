#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room7 {

class CloseupRoom7_2;

/// One bed on its scissor lift. A single crank serves all three lifts, and has to be screwed to each in turn. A bed
/// stays up only while the crank is held.
class BedCloseup : public View {
public:
    static constexpr int BEDS = 3;

    explicit BedCloseup(CloseupRoom7_2& host);

    /// Beds are counted from 1.
    void showBed(int bed);
    bool hasHandle(int bed) const { return bed == handleLocation && fitting != Fitting::handleOff; }

    /// Closes the crank panel.
    void hideHandle();

private:
    /// The round that the crank makes from one bed to the next.
    enum class Fitting { tight, loosening, screwOff, handleOff, handleOn, screwLoose };

    void showHandle();
    void showFitting();
    void advance(Fitting next);

    void pressScrew();
    void pressHandle();
    void loosenScrew();
    void collectScrew();
    void collectHandle();
    void installHandle();
    void installScrew();
    void tightenScrew();

    bool canRotate() const;
    Nodes crankParts();
    void startRotate();
    void wind(double step);
    void tweenReset();
    void updateScisorssLift();

    void collectCoin3();
    void collectSpecialObject1();
    void thingTaken();

    CloseupRoom7_2& main;
    const std::vector<Clip*> beds = numbered("bed", BEDS);
    const std::vector<Clip*> walls = numbered("wall", BEDS);  ///< what hangs behind each bed
    const std::vector<Clip*> arms = numbered("s", 8);
    const std::vector<Clip*> nuts = numbered("nut", 2);
    Clip& handle_bg = child("handle_bg");
    Clip& handle_btn = child("handle_btn");
    Clip& handle1 = child("handle1");  ///< 1 is in the panel, 2 on the bed
    Clip& handle2 = child("handle2");
    Clip& screw1 = child("screw1");
    Clip& screw2 = child("screw2");
    Clip& coin3 = child("coin3");
    Clip& special_object1 = child("special_object1");
    Turn crank{*this, handle_btn, handle1, Following{.offset = 180, .factor = 0.1}};

    int currentBed = 0;
    int handleLocation = 1;
    Fitting fitting = Fitting::tight;
    double wound = 0;  ///< degrees of the crank that the lift stands above its rest
    bool coin3Taken = false;
    bool specialObjectTaken = false;
};

}  // namespace tessark::room7
