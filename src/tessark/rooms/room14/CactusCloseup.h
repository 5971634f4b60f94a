#pragma once

#include "tessark/rooms/room14/InjectionCloseup.h"

namespace tessark::room14 {

/// The terrarium: the cactus gives its sap to the injector, and a plate hides a coin.
class CactusCloseup : public View {
public:
    CactusCloseup();

    void acidCollected();

    InjectionCloseup& injectionCloseup = addInner<InjectionCloseup>(*this);

private:
    void placeInjector();
    void liftPlate();

    Clip& cactus_btn = child("cactus_btn");
    Clip& plate = child("plate");
    Clip& coin2 = child("coin2");
    Clip& coin2_btn = child("coin2_btn");
};

}  // namespace tessark::room14
