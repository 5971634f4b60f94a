/*
 * Opens the one shared bed view for whichever bed is pressed, and shows where the crank is, here
 * and in the scene.
 */
#include "tessark/rooms/room7/CloseupRoom7_2.h"

#include "tessark/rooms/Room7.h"

namespace tessark::room7 {

CloseupRoom7_2::CloseupRoom7_2() : Closeup("CloseupRoom7_2") {
    int bed = 0;
    for (Clip* button : numbered("bed_btn", BedCloseup::BEDS)) onPress(*button, &CloseupRoom7_2::showBedCloseup, ++bed);
}

void CloseupRoom7_2::updateHandleLocation() {
    // While the crank is off, hasHandle is false for each bed and all markers go dark.
    for (int bed = 1; bed <= BedCloseup::BEDS; ++bed) {
        const bool here = bedCloseup.hasHandle(bed);
        markers[bed - 1]->setVisible(here);
        Room7::_instance->cranks[bed - 1]->setVisible(here);
    }
}

void CloseupRoom7_2::showBedCloseup(int bed) {
    bedCloseup.showBed(bed);
    openInner(bedCloseup);
}

}  // namespace tessark::room7
