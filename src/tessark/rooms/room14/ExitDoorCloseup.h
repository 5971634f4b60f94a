#pragma once

#include "tessark/controls/View.h"

namespace tessark::room14 {

class CloseupRoom14_1;

/// The tower door's lock, rusted into one lump. Only acid gets through it.
class ExitDoorCloseup : public View {
public:
    explicit ExitDoorCloseup(CloseupRoom14_1& host);

private:
    void pourAcid();

    CloseupRoom14_1& main;
    Clip& door_btn = child("door_btn");
    Clip& acid = child("acid");
};

}  // namespace tessark::room14
