#pragma once

#include "tessark/controls/Slide.h"
#include "tessark/controls/View.h"

namespace tessark::room14 {

class CactusCloseup;

/// The injector on its rail, to be pushed into the cactus.
class InjectionCloseup : public View {
public:
    explicit InjectionCloseup(CactusCloseup& host);

private:
    void checkDepth();
    void takeInjector();

    CactusCloseup& main;
    Clip& holder = child("holder");
    Clip& injector_base = child("injector_base");
    Clip& injector = child("holder.injector");
    Clip& sap = child("holder.injector.sap");
    Slide push{*this, injector, {125, 25, 145, 0}};
};

}  // namespace tessark::room14
