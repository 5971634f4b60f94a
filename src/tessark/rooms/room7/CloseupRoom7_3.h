#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/Room7.h"
#include "tessark/rooms/room7/CloseupRoom7_2.h"
#include "tessark/rooms/room7/DeskCloseup.h"
#include "tessark/rooms/room7/LibraryCloseup.h"
#include "tessark/rooms/room7/ReadingCorner.h"

namespace tessark::room7 {

/// The study, which leads on to the library, the desk and the reading corner, and shows them as they were left.
class CloseupRoom7_3 : public Closeup {
public:
    CloseupRoom7_3() : Closeup("CloseupRoom7_3") {
        onPress(child("library_btn"), [this] { openInner(libraryCloseup); });
        onPress(child("desk_btn"), [this] { openInner(deskCloseup); });
        onPress(child("reading_btn"), [this] { openInner(readingCorner); });
    }

    Clip& drawer_open = child("drawer_open");
    Clip& screwdriver = child("drawer_open.screwdriver");
    Clip& library_closed = child("library_closed");
    Clip& special_object1 = child("special_object1");
    Clip& dial_installed = child("dial_installed");
    Clip& safe_closed = child("safe_closed");
    Clip& safe_open = child("safe_open");
    Clip& special_object2 = child("special_object2");

    LibraryCloseup& libraryCloseup = addInner<LibraryCloseup>(*this);
    DeskCloseup& deskCloseup = addInner<DeskCloseup>(*this);
    /// The tea table's coin shows here, in the attic and in the beds' view through the study's arch.
    ReadingCorner& readingCorner = addInner<ReadingCorner>(
        Nodes{&child("coin1"), &Room7::_instance->table_coin, &Room7::_instance->closeup<CloseupRoom7_2>().table_coin});
};

}  // namespace tessark::room7
