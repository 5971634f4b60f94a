#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room3/PhonePuzzle.h"

namespace tessark::room3 {

/// The wall phone. All that happens to it happens in its panel.
class CloseupRoom3_2 : public Closeup {
public:
    CloseupRoom3_2() : Closeup("CloseupRoom3_2") { onPress(child("phone_btn"), &CloseupRoom3_2::showPhonePuzzle); }

    /// Null until the first press on the phone.
    PhonePuzzle* phonePzl = nullptr;

    Clip& cover_closed = child("cover_closed");
    Clip& cover_open = child("cover_open");
    Clip& phone_fuse = child("phone_fuse");

private:
    void showPhonePuzzle() {
        if (!phonePzl) phonePzl = &addInner<PhonePuzzle>(*this);
        openInner(*phonePzl);
    }
};

}  // namespace tessark::room3
