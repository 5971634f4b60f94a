#pragma once

#include <array>

#include "tessark/controls/Grab.h"
#include "tessark/controls/View.h"

namespace tessark::room12 {

class CellUnlockPuzzle;
class JailCloseup2;
class SliderConnector;

/// One upright slider, with a lamp that shows when it rests on its target row.
class LockSlider : public Node {
public:
    LockSlider(CellUnlockPuzzle& panel, int type);

    /// Starts afresh on a row, with the lamp off.
    void restart(int row, int targetRow);
    void enable(bool enabled);
    void connectTo(SliderConnector& connector) { connectors.push_back(&connector); }

    /// Gives way to a connector that has moved, and passes the push on.
    void notify(const SliderConnector& pusher);
    void doSnap();
    bool onTarget() const { return position == rightPosition; }

private:
    void dragStart();
    void onMove();
    void updatePosition(const SliderConnector* pusher);
    void updateLamp();

    Clip& greenOn;
    Grab grab{*this, *this};
    std::vector<SliderConnector*> connectors;
    int position = 0;
    int rightPosition = 0;
    double py = 0;
    int ref = 0;
    bool lampOn = false;
};

/// A slotted bar that keeps two neighbouring sliders within its span.
class SliderConnector : public Node {
public:
    void setType(int type);
    void connectTo(LockSlider& slider) { sliders.push_back(&slider); }

    /// Gives way to a slider that has moved, and passes the push on.
    void notify(const LockSlider& pusher);

    double length = 0;

private:
    std::vector<LockSlider*> sliders;
    Clip* picture = nullptr;
};

/// The lock of both cells: five sliders chained by four connectors. The barred ones move only when pushed.
class CellUnlockPuzzle : public View {
public:
    explicit CellUnlockPuzzle(JailCloseup2& host);

    /// Starts the lock of cell 1 or 2 from its beginning.
    void setConfiguration(int cell);
    void snapAll();

private:
    void checkComplete();

    JailCloseup2& main;
    const std::vector<Clip*> targets = numbered("target", 5);
    std::array<LockSlider*, 5> sliders{};
    std::array<SliderConnector*, 4> connectors{};
    std::array<Clip*, 2> bars{};
    int currentConfiguration = 1;
};

}  // namespace tessark::room12
