#pragma once

#include <array>
#include <deque>

#include "tessark/Closeup.h"
#include "tessark/controls/Grab.h"

namespace tessark::room15 {

/// The shaft. Three blocks pass sideways between a column of five rows and a slider of three cells, which has to end
/// up holding 3, 2, 1.
class CloseupRoom15_5 : public Closeup {
public:
    CloseupRoom15_5();

private:
    struct Place {
        bool inSlider;
        int index;  ///< the row or the cell
        bool operator==(const Place&) const = default;
    };
    struct Block {
        Clip& part;
        Place place;
    };

    Place beside(Place place) const;
    bool isFree(Place place) const;
    bool dragging() const;

    void moveSlider(Point way);
    void snapToGrid();
    void moveItem(Block* block, Point way);
    void snapItemToGrid(Block* block);
    void setItemAt(Block& block, Place place);
    void checkForComplete();
    void removeSelf();

    Clip& slider = child("slider");
    std::array<Block, 3> items{
        {{child("item1"), {false, 0}}, {child("item2"), {false, 2}}, {child("item3"), {false, 3}}}};
    std::deque<Grab> grabs;
    int sliderPosition = 0;
};

}  // namespace tessark::room15
