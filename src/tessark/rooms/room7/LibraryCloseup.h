#pragma once

#include "tessark/controls/View.h"
#include "tessark/rooms/room7/SafePuzzle.h"

namespace tessark::room7 {

class CloseupRoom7_3;

/// The bookcases. The star drives one of them aside, and later the door of the safe behind it.
class LibraryCloseup : public View {
public:
    explicit LibraryCloseup(CloseupRoom7_3& host);

    /// The safe's dial has been fitted, and has been solved.
    void dialInstalled();
    void unlockComplete();

    SafePuzzle& safePzl = addInner<SafePuzzle>(*this);

private:
    void placeSpecialObject();
    void openLibrary();
    void onLibraryOpen();
    void tweenSafeDoor();
    void swingSafeDoorOut();
    void runDrive();

    CloseupRoom7_3& main;
    Clip& special_object_off = child("special_object_off");
    Clip& special_object_on = child("special_object_on");
    Clip& screw = child("screw");
    Clip& safe_btn = child("safe_btn");
    Clip& ring_installed = child("ring_installed");
    Clip& safe_closed = child("safe_closed");
    Clip& puzzle_solved = child("safe_closed.puzzle_solved");
    Clip& safe_open = child("safe_open");
};

}  // namespace tessark::room7
