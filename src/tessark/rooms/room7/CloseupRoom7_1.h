#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room7/SecretCompartment.h"

namespace tessark::room7 {

/// The dresser: a key on its shelf, a coin in its drawer, and the secret compartment on the wall above.
class CloseupRoom7_1 : public Closeup {
public:
    CloseupRoom7_1();

    Clip& secret_comp_open = child("secret_comp_open");
    Clip& special_object_taken = child("special_object_taken");
    SecretCompartment& secretComp = addInner<SecretCompartment>(*this);

private:
    void openCoinDrawer();

    Clip& drawer1_closed = child("drawer1_closed");
    Clip& coin2_btn = child("coin2_btn");
};

}  // namespace tessark::room7
