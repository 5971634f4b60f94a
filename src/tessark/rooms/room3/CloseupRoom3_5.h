#pragma once

#include "tessark/Animation.h"
#include "tessark/rooms/Room3.h"

namespace tessark::room3 {

/// The porter's desk, with a coin under an envelope, which is pushed aside to find it.
class CloseupRoom3_5 : public Closeup {
public:
    CloseupRoom3_5() : Closeup("CloseupRoom3_5") { onPress(coin_btn, &CloseupRoom3_5::removeEnvelope); }

private:
    void removeEnvelope() {
        Animation::fadeOut(envelope, "Paper");
        Animation::fadeIn(envelope_aside);
        hide(scene().envelope);
        show(scene().envelope_aside);
        nextPress(coin_btn, &CloseupRoom3_5::collectCoin2);
    }

    void collectCoin2() {
        sound("Coin_Sound");
        hide(coin2, scene().coin2);
        giveCoin({657, 410});
        offPress(coin_btn);
    }

    Clip& coin_btn = child("coin_btn");
    Clip& envelope = child("envelope");
    Clip& envelope_aside = child("envelope_aside");
    Clip& coin2 = child("coin2");
};

}  // namespace tessark::room3
