#pragma once

#include "tessark/Closeup.h"

namespace tessark::room4 {

/// The pigeonholes behind the desk: two handles slide a cabinet of three by three cells behind one open window.
class CloseupRoom4_4 : public Closeup {
public:
    CloseupRoom4_4();

private:
    void moveAcross();
    void moveUpOrDown();
    void pull(Clip& handle, double degrees);
    void offerWhatIsInTheWindow();
    Point destination() const;

    Clip& btn1 = child("btn1");
    Clip& btn2 = child("btn2");
    Clip& btn3 = child("btn3");
    Clip& handle1 = child("handle1");
    Clip& handle2 = child("handle2");
    Clip& mark1 = child("mark1");  // the handles' dials: their pointers show where the cabinet stands
    Clip& mark2 = child("mark2");
    Clip& cabinet = child("cabinet");
    Clip& coin1 = child("cabinet.coin1");
    Clip& screw = child("cabinet.screw");

    const Point home = cabinet.position();
    const Point mark1Home = mark1.position();
    const Point mark2Home = mark2.position();
    int horizontalPosition = 0;
    int verticalPosition = 0;
};

}  // namespace tessark::room4
