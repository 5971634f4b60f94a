#pragma once

#include "tessark/controls/View.h"

namespace tessark::room7 {

class CloseupRoom7_3;

/// The desk, with the screwdriver locked in its cabinet.
class DeskCloseup : public View {
public:
    explicit DeskCloseup(CloseupRoom7_3& host);

    /// The lock, seen from close by.
    Clip& unlock_closeup = child("unlock_closeup");

private:
    void placeKey();
    void unlockCabinet();
    void onCabinetUnlock();

    CloseupRoom7_3& main;
    Clip& drawer_button1 = child("drawer_button1");
    Clip& key = unlock_closeup.child("key");
    Clip& key_btn = unlock_closeup.child("key_btn");
};

}  // namespace tessark::room7
