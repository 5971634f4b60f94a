#pragma once

#include "tessark/Closeup.h"

namespace tessark::room8 {

/// Three boxes. The two in front hide the funnel, and the third a coin.
class CloseupRoom8_2 : public Closeup {
public:
    CloseupRoom8_2();

private:
    void moveBox1();
    void moveBox2();
    void moveBox3();
    void pushAside(const std::string& name, stage::Point away, Clip& inScene);

    Clip& box_btn1 = child("box_btn1");
    Clip& box_btn2 = child("box_btn2");
};

}  // namespace tessark::room8
