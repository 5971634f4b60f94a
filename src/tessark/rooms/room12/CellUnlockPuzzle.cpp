/*
 * Runs a lock of five upright sliders chained by four connectors. A drag changes one slider's py,
 * and the push then travels outwards in turn: slider to connector, connector to the next slider,
 * until something already lies within its limits. When the drag ends, the panel snaps all five
 * sliders to rows and compares them with their targets. Once all match, the sliders are disabled
 * and the host is told which cell was solved. One panel serves both cells, so setConfiguration has
 * to reset whatever the last run left behind.
 */
#include "tessark/rooms/room12/CellUnlockPuzzle.h"

#include <algorithm>

#include "tessark/FXSounds.h"
#include "tessark/controls/Snap.h"
#include "tessark/rooms/room12/JailCloseup.h"

namespace tessark::room12 {
namespace {

constexpr Notches ROWS{.spacing = 90, .first = 58};
constexpr Notches SLIDER_COLUMNS{.spacing = 172, .first = 256};
constexpr Notches CONNECTOR_COLUMNS{.spacing = 172, .first = 343};
constexpr int LAST_ROW = 6;
constexpr double LAMP_OFF_Y = -62;
constexpr double LAMP_ON_Y = -24;

struct Configuration {
    int sliderRows[5];
    int connectorRows[4];
    int connectorTypes[4];
    int targetRows[5];
    int barred[2];
};

constexpr Configuration CONFIGURATIONS[] = {
    {{2, 2, 2, 3, 2}, {2, 1, 2, 2}, {2, 4, 3, 3}, {1, 1, 3, 2, 4}, {0, 2}},
    {{3, 2, 3, 2, 3}, {2, 2, 1, 1}, {2, 2, 4, 3}, {2, 3, 2, 3, 2}, {1, 3}},
};

}  // namespace

LockSlider::LockSlider(CellUnlockPuzzle& panel, int type)
    : greenOn(add<Clip>("JailSlider" + std::to_string(type)).child("greenOn")) {
    grab.onlyIf([this] { return !grab.held(); }).sounds("flashlight").endsOverShell();
    grab.onStart(&LockSlider::dragStart).onMove(&LockSlider::onMove).onEnd([&panel] { panel.snapAll(); });
}

// Drops the grab and kills the tweens first, since a snap still running would go on writing py
// after the reset. The lamp can start off unchecked because no start row in either configuration
// equals its target.
void LockSlider::restart(int row, int targetRow) {
    grab.drop();
    stage::killTweensOf(py);
    stage::killTweensOf(greenOn);
    position = row;
    rightPosition = targetRow;
    py = ROWS.at(row);
    setY(py);
    greenOn.setY(LAMP_OFF_Y);
    lampOn = false;
}

void LockSlider::enable(bool enabled) {
    if (enabled) {
        grab.arm();
    } else {
        grab.finish();
    }
}

void LockSlider::dragStart() {
    stage::killTweensOf(py);
    ref = static_cast<int>(Grab::pointer().y);
}

void LockSlider::onMove() {
    const double pointerY = Grab::pointer().y;
    // The slider moves by whole pixels, and ref follows the pointer even when the clamp holds py
    // at an end row, so the slider answers at once when the pointer turns back.
    py = std::clamp(py + std::trunc(pointerY - ref), ROWS.at(0), ROWS.at(LAST_ROW));
    ref = static_cast<int>(pointerY);
    updatePosition(nullptr);
}

// A slider already inside the connector's span returns here, which is what ends the chain of
// pushes.
void LockSlider::notify(const SliderConnector& pusher) {
    const double within = std::clamp(py, pusher.y(), pusher.y() + pusher.length);
    if (within == py) return;
    py = within;
    updatePosition(&pusher);
}

void LockSlider::updatePosition(const SliderConnector* pusher) {
    setY(py);
    for (SliderConnector* connector : connectors) {
        // The connector that pushed is skipped, so a push runs only away from its source.
        if (connector != pusher) connector->notify(*this);
    }
}

// The row is stored before the tween runs, so onTarget gives the final answer at once and snapAll
// can check straight after. Each tween step goes through updatePosition to carry the connectors
// along.
void LockSlider::doSnap() {
    position = ROWS.nearest(py);
    tween(py, 0.2).to(ROWS.at(position)).onUpdate([this] { updatePosition(nullptr); });
    updateLamp();
}

void LockSlider::updateLamp() {
    if (lampOn == onTarget()) return;
    lampOn = onTarget();
    if (lampOn) FXSounds::doPlay("UI_distinct");
    tween(greenOn, 0.4).y(lampOn ? LAMP_ON_Y : LAMP_OFF_Y).ease(lampOn ? Ease::backOut : Ease::backIn);
}

void SliderConnector::setType(int type) {
    // Type 1 has no play at all, while type 3 gives 2 * 90 = 180, letting its two sliders stand up
    // to two rows apart.
    length = (type - 1) * ROWS.spacing;
    if (picture) picture->destroy();
    picture = &add<Clip>("SliderConnector" + std::to_string(type));
    picture->setX(-35);
}

void SliderConnector::notify(const LockSlider& pusher) {
    // The top may lie from length above the slider to level with it. With length 180 and top 238,
    // a slider dragged to 448 gives limits 268 and 448, so the connector moves down to 268.
    const double top = std::clamp(y(), pusher.y() - length, pusher.y());
    if (top == y()) return;
    setY(top);
    for (LockSlider* slider : sliders) {
        if (slider != &pusher) slider->notify(*this);
    }
}

CellUnlockPuzzle::CellUnlockPuzzle(JailCloseup2& host) : View("CellUnlockPuzzle"), main(host) {
    for (int i = 0; SliderConnector * &connector : connectors) {
        connector = &add<SliderConnector>();
        connector->setX(CONNECTOR_COLUMNS.at(i++));
    }
    for (int i = 0; const int type : {1, 2, 2, 2, 3}) {
        sliders[i] = &add<LockSlider>(*this, type);
        sliders[i]->setName("slider" + std::to_string(i));
        sliders[i]->setX(SLIDER_COLUMNS.at(i));
        ++i;
    }
    for (std::size_t i = 0; i < connectors.size(); ++i) {
        for (LockSlider* slider : {sliders[i], sliders[i + 1]}) {
            slider->connectTo(*connectors[i]);
            connectors[i]->connectTo(*slider);
        }
    }
    for (Clip*& bar : bars) bar = &add<Clip>("SliderBars");
}

void CellUnlockPuzzle::setConfiguration(int cell) {
    currentConfiguration = cell;
    const Configuration& setting = CONFIGURATIONS[cell == 1 ? 0 : 1];
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->restart(setting.sliderRows[i], setting.targetRows[i]);
        sliders[i]->enable(true);
        targets[i]->setY(ROWS.at(setting.targetRows[i]));
    }
    for (std::size_t i = 0; i < connectors.size(); ++i) {
        connectors[i]->setType(setting.connectorTypes[i]);
        connectors[i]->setY(ROWS.at(setting.connectorRows[i]));
    }
    // All sliders were enabled above because the barred pair differs between cells. A barred
    // slider loses only its grab; notify still moves it.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        LockSlider& slider = *sliders[setting.barred[i]];
        slider.enable(false);
        bars[i]->moveTo({slider.x() - 68, 7});
    }
}

void CellUnlockPuzzle::snapAll() {
    for (LockSlider* slider : sliders) slider->doSnap();
    checkComplete();
}

void CellUnlockPuzzle::checkComplete() {
    if (!std::ranges::all_of(sliders, &LockSlider::onTarget)) return;
    for (LockSlider* slider : sliders) slider->enable(false);
    main.after(1, &JailCloseup2::cellPuzzleComplete, currentConfiguration);
}

}  // namespace tessark::room12
