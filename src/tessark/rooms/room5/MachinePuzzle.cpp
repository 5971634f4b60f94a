/*
 * Sets up three knobs that can't be turned past their stops. Letting one go swings its gauge, and
 * the end of that swing tests all three knobs against their bands.
 */
#include "tessark/rooms/room5/MachinePuzzle.h"

#include "tessark/rooms/room5/CloseupRoom5_4.h"
#include "tessark/rooms/room5/KnobRules.h"

namespace tessark::room5 {

MachinePuzzle::MachinePuzzle(CloseupRoom5_4& host) : View("MachinePuzzle"), main(host) {
    for (const std::string number : {"1", "2", "3"}) {
        Clip& knob = child("s" + number);
        // The reference stays good as more knobs are added, since a deque doesn't move its
        // elements when it grows at the end.
        Turn& turn = knobs.emplace_back(*this, knob, Following{.offset = -150, .factor = 0.08});
        turn.refuseIf([&knob](double step) { return !KnobAngle{knob.rotation()}.canTurn(step); });
        turn.endsOnLeave().onEnd(&MachinePuzzle::swingArrow, &knob, &child("a" + number)).arm();
    }
}

void MachinePuzzle::swingArrow(const Clip* knob, Clip* arrow) {
    sound("AirBurst", 0.15);
    // A knob at -115 has travelled 245, which puts the needle at 125.
    const double reading = KnobAngle{knob->rotation()}.needle();
    tween(*arrow, 0.5).rotation(reading).ease(Ease::backOut).then(&MachinePuzzle::testSolution);
}

void MachinePuzzle::testSolution() {
    const auto inBand = [](const Turn& knob, Band band) { return band.holds({knob.part.rotation()}); };
    // Knobs and bands are paired in order. The first knob at -150 has travelled 210, inside 200 to
    // 245. The powered check stops a second gauge that lands later from reporting again.
    if (powered || !std::ranges::equal(knobs, BANDS, inBand)) return;

    powered = true;
    sound("PowerOn");
    tween(child("power_on"), 0.5).alpha(1);
    for (Turn& knob : knobs) {
        knob.release();
        knob.disarm();
    }
    after(1, [this] { main.machinePuzzlecomplete(); });
}

}  // namespace tessark::room5
