/*
 * Takes the key, then the handle, on one button, and then lets the wheel draw the bolts until the
 * hatch opens.
 */
#include "tessark/rooms/room12/Hatch.h"

#include "tessark/rooms/room12/CloseupRoom12_4.h"

namespace tessark::room12 {

Hatch::Hatch(CloseupRoom12_4& host) : View("Room12Hatch"), main(host) {
    turn.clockwiseOnly().onTurn(&Hatch::drawBolts).sounds("UICLICK").movesOver(*this).endsOver(*this);
    onClick(btn, &Hatch::btnClicked);
}

void Hatch::btnClicked() {
    if (!key.visible()) {
        if (!useItem("Room12ShapeKey")) return;
        sound("ImpactMetalCling");
        show(key);
    } else if (useItem("Room12Handle")) {
        sound("MetalSlide");
        show(wheel);
        hide(scene().handle_off, btn);
        turn.arm();
    }
}

void Hatch::drawBolts(double step) {
    constexpr Point inwards[] = {{0.1, 0.2}, {-0.2, 0.1}, {-0.1, -0.2}, {0.2, -0.1}};
    roundBase.rotateBy(step);
    // A step of 6 gives 6 / 0.6 = 10, so the first pole moves by (1, 2).
    for (std::size_t i = 0; i < poles.size(); ++i) poles[i]->moveBy(inwards[i] * (step / GEARING));
    if (wheel.rotation() <= OPEN_ANGLE) return;

    sound("GateCloseMetal");
    turn.finish();
    // The delayed call belongs to main because openHatch destroys this view.
    main.after(1, &CloseupRoom12_4::openHatch);
}

}  // namespace tessark::room12
