#pragma once

#include "tessark/rooms/Room12.h"
#include "tessark/rooms/room12/Hatch.h"
#include "tessark/rooms/room12/JailCloseup.h"

namespace tessark::room12 {

/// The floor hatch, and once that is open the jail below it.
class CloseupRoom12_4 : public Closeup {
public:
    CloseupRoom12_4() : Closeup("CloseupRoom12_4") { hatch.setName("hatch"); }

    void openHatch() {
        hatch.destroy();
        scene().openHatch();
        jailCloseup = &add<JailCloseup>();
    }

    /// Closes the innermost view of the jail, and says whether there was one.
    bool hidePuzzles() {
        return jailCloseup && hideFirstShown({&jailCloseup->jailCloseup2.cellUnlockPzl, &jailCloseup->jailCloseup2});
    }

private:
    Hatch& hatch = add<Hatch>(*this);  ///< gone once it has opened
    JailCloseup* jailCloseup = nullptr;
};

}  // namespace tessark::room12
