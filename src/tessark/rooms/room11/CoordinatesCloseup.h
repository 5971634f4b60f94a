#pragma once

#include "stage/TextField.h"
#include "tessark/controls/View.h"

namespace tessark::room11 {

class CloseupRoom11_4;

/// The keypad that takes the route: four groups of three symbols. The dashes between them come by themselves.
class CoordinatesCloseup : public View {
public:
    explicit CoordinatesCloseup(CloseupRoom11_4& cockpit);

private:
    void type(char symbol);
    void erase();
    void accept();

    CloseupRoom11_4& main;
    stage::TextField& t1 = child<stage::TextField>("t1");
    std::vector<Clip*> keys;
    std::string currentCombo;
};

}  // namespace tessark::room11
