#pragma once

#include "tessark/rooms/room11/CloseupRoom11_4.h"

namespace tessark::room11 {

/// The engine's bay. The bracket clamps the turbocharger, so it goes in after it; the fuses go in at any time.
class TurboCloseup : public View {
public:
    explicit TurboCloseup(CloseupRoom11_4& cockpit) : View("Room11TurboCloseup"), main(cockpit) {
        onPress(child("turbo_btn"), [this] {
            fit("Room11Turbo", turbo);
            if (turbo.visible()) fit("Room11Bracket", bracket);
        });
        onPress(child("fuses_btn"), [this] { fit("Room11Fuses", fuses); });
        placeCoin(child("coin3_btn"), {895, 122}, {&child("coin3")});
    }

private:
    void fit(const std::string& item, Clip& part) {
        if (!useItem(item)) return;
        sound("Whoosh");
        show(part, main.child(part.name()));
        main.turboComplete = turbo.visible() && bracket.visible() && fuses.visible();
    }

    CloseupRoom11_4& main;
    Clip& turbo = child("turbo");
    Clip& bracket = child("bracket");
    Clip& fuses = child("fuses");
};

}  // namespace tessark::room11
