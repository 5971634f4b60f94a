#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Turn.h"

namespace tessark::room2 {

/// The clock. Its glass takes two blows, and then its hands can be fitted and turned. The hour hand carries a shutter
/// round, whose one hole shows the symbol of the hour.
class CloseupRoom2_4 : public Closeup {
public:
    CloseupRoom2_4();

    Clip& clock_face = child("clock_face");

private:
    void breakGlass();
    void placeArrows();
    void placeArrow(const std::string& type, Node& arrow);
    void driveHourHand(double minuteStep);

    Clip& clock_btn = child("clock_btn");
    Clip& window = clock_face.child("window");
    Clip& cracked = clock_face.child("cracked");
    Clip& broken = clock_face.child("broken");
    Clip& shutter = clock_face.child("shutter");
    Clip& shutter_plug = shutter.child("plug");  ///< stops the window until the hour hand is on
    Clip& arrow1 = clock_face.child("arrow1");   ///< minutes
    Clip& arrow2 = clock_face.child("arrow2");   ///< hours
    Turn winding{*this, clock_btn, arrow1, Following{.offset = 90, .factor = 0.15}};
};

}  // namespace tessark::room2
