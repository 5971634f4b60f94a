#pragma once

#include <array>

#include "tessark/controls/View.h"

namespace tessark::room14 {

class CloseupRoom14_1;
class LabCloseup;

/// The machine that mixes the acid. Once it is loaded and filled, three sliders on one scale set the mix.
class MixingPuzzle : public View {
public:
    MixingPuzzle(LabCloseup& host, CloseupRoom14_1& doorway);

    /// Stands the selected item on the machine in every view of it, if it belongs there, and says whether it did.
    bool loadSelectedItem();

    Clip& empty_bottle = child("empty_bottle");

private:
    void initialFill();
    void updateInitialProgress();
    void initialFillComplete();
    void update();
    void updateColors();
    void startSliderDrag(int index);
    void updateDrag();
    void endSliderDrag();
    void snapComplete();
    void puzzleComplete();
    void removeFlow();
    void collectAcidBottle();

    LabCloseup& main;
    CloseupRoom14_1& doors;
    Clip& machine_btn = child("machine_btn");
    Clip& b1 = child("b1");
    Clip& b2 = child("b2");
    Clip& bottles = child("bottles");
    Clip& empty_cup = child("empty_cup");
    Clip& acid_bottle = child("acid_bottle");
    Clip& acid = child("acid");
    Clip& flow = child("flow");
    const std::vector<Clip*> sliders = numbered("slider", 3);
    const std::vector<Clip*> gauges = numbered("c", 4);
    const std::vector<Clip*> needles = numbered("a", 3);

    std::array<double, 4> sliderRealValues{};  ///< what the gauges show, from 0 to 1
    std::array<int, 3> sliderPositions{};      ///< the step at which each slider was last released
    double initProgress = 0;
    bool dragging = false;  ///< until the slider has snapped to its step
    int sliderIndex = 0;
    double referenceX = 0;
};

}  // namespace tessark::room14
