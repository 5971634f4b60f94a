#pragma once

#include <compare>

#include "stage/Picture.h"

namespace tessark::room8 {

/// The rules of the locker's maze: a pin on a cross of stops, over a dial whose walls say how far it can slide.
/// Positions are room positions.
class Maze {
public:
    /// A place in a grid of five by five, of which the pin keeps to the middle row and the middle column.
    struct Stop {
        int column = 2, row = 2;

        auto operator<=>(const Stop&) const = default;
        stage::Point place() const;
        bool isEnd() const { return column % 4 == 0 || row % 4 == 0; }

        /// A tie goes to the lower column or row.
        static Stop nearest(stage::Point point);
    };

    /// Where the walls let the pin's centre go.
    struct Boundaries {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;

        /// The nearest point that the walls and the track allow.
        stage::Point hold(stage::Point point) const;
    };

    /// How far the dial can be turned from where it stands, in degrees.
    struct Limits {
        double back, forth;
    };

    static constexpr stage::Point CENTRE{600, 373};

    /// The quarter, 0 to 3, that a dial at this angle comes to rest in.
    static int nearestQuarter(double degrees);

    int quarter() const { return wheelPosition; }
    void turnTo(int quarter);

    Boundaries getWheelBoundaries(stage::Point pin) const;
    Limits rotationLimits(Stop pin) const;

private:
    stage::Point rayCast(stage::Point point, stage::Point step) const;

    const stage::Picture walls{"DialBmp"};
    stage::Picture dialBmp = walls;  ///< the walls as the dial stands
    int wheelPosition = 0;
};

}  // namespace tessark::room8
