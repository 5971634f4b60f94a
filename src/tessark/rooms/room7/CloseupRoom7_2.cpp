#include "tessark/rooms/room7/CloseupRoom7_2.h"

namespace tessark::room7 {

CloseupRoom7_2::CloseupRoom7_2() : Closeup("CloseupRoom7_2") {
    int bed = 0;
    for (Clip* button : numbered("bed_btn", BedCloseup::BEDS)) onPress(*button, &CloseupRoom7_2::showBedCloseup, ++bed);
}

void CloseupRoom7_2::updateHandleLocation() {
    int bed = 0;
    for (Clip* marker : markers) marker->setVisible(bedCloseup.hasHandle(++bed));
}

void CloseupRoom7_2::showBedCloseup(int bed) {
    bedCloseup.showBed(bed);
    openInner(bedCloseup);
}

}  // namespace tessark::room7
