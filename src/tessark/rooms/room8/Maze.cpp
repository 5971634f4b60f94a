/*
 * The maze gives the limits for moving the pin and turning the wheel. Walls are read from a
 * picture turned to the wheel's quarter: rays cast from the pin find the nearest wall on four
 * sides. The pin rests on a five by five grid of stops, and its stop and the quarter decide how
 * far the wheel may turn.
 */
#include "tessark/rooms/room8/Maze.h"

#include <array>
#include <limits>

#include "tessark/Utils.h"
#include "tessark/controls/Snap.h"

namespace tessark::room8 {

using stage::Point;

namespace {

using Positions = std::array<double, 5>;
constexpr Positions sliderHorizontalPositions{383, 465, 600, 740, 816};
constexpr Positions sliderVerticalPositions{158, 234, 373, 510, 590};

constexpr double PIN_RADIUS = 32;
constexpr Point PICTURE_CENTRE{378, 378};
constexpr int LONGEST_RAY = 500;

int findClosestPoint(double n, const Positions& points) {
    // On a tie the lower index wins: 424 is 41 from both 383 and 465 and gives 0.
    return static_cast<int>(std::ranges::min_element(points, {}, [n](double point) { return std::abs(point - n); }) -
                            points.begin());
}

/// Between walls that leave no room, `high` wins.
double holdBetween(double value, double low, double high, const Positions& track) {
    // With low 600 and high 500 the result is 500, which the clamp then keeps within the track.
    return std::clamp(std::min(high, std::max(low, value)), track.front(), track.back());
}

}  // namespace

Point Maze::Stop::place() const {
    return {sliderHorizontalPositions[column], sliderVerticalPositions[row]};
}

Maze::Stop Maze::Stop::nearest(Point point) {
    // The axes are settled apart: {700, 240} gives column 3 and row 1, whose place is {740, 234}.
    return {findClosestPoint(point.x, sliderHorizontalPositions), findClosestPoint(point.y, sliderVerticalPositions)};
}

Point Maze::Boundaries::hold(Point point) const {
    return {holdBetween(point.x, minX, maxX, sliderHorizontalPositions),
            holdBetween(point.y, minY, maxY, sliderVerticalPositions)};
}

int Maze::nearestQuarter(double degrees) {
    // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees gives
    // -1, then 3. The result is 0 to 3, as the tables in rotationLimits need.
    return (roundHalfUp(degrees / 90) % 4 + 4) % 4;
}

void Maze::turnTo(int quarter) {
    wheelPosition = quarter;
    // The turn is made from the unturned walls, so repeated turns do not add up. Rays see the new
    // quarter only after this.
    dialBmp = Utils::rotateBitmapData(walls, quarter * 90);
}

Maze::Boundaries Maze::getWheelBoundaries(Point pin) const {
    const auto wallTowards = [&](Point step) {
        // The ray runs in the picture's coordinates and its end is shifted back. Taking off the
        // radius leaves the furthest place for the pin's centre: a wall met at 500 on the right
        // allows 468.
        return rayCast(pin - CENTRE + PICTURE_CENTRE, step) + CENTRE - PICTURE_CENTRE - step * PIN_RADIUS;
    };
    return {wallTowards({-1, 0}).x, wallTowards({1, 0}).x, wallTowards({0, -1}).y, wallTowards({0, 1}).y};
}

Point Maze::rayCast(Point point, Point step) const {
    for (int steps = 0; steps < LONGEST_RAY; ++steps, point = point + step) {
        // Only a fully opaque pixel is a wall, so a half-transparent edge lets the ray through.
        if (dialBmp.alphaAt(static_cast<int>(point.x - 1), static_cast<int>(point.y - 1)) == 255) break;
        if (point.x < 1 || point.x > 750 || point.y < 1 || point.y > 750) break;
    }
    return point;
}

Maze::Limits Maze::rotationLimits(Stop pin) const {
    // One stop out, the pin runs in half a ring: it stands at one of its two ends, or in its middle.
    constexpr Limits forth{-2, 179}, back{-179, 2}, either{-89.9, 89.9}, eitherBelow{-90, 88};
    constexpr std::array above{forth, either, back, either};
    constexpr std::array below{back, eitherBelow, forth, eitherBelow};
    constexpr std::array left{either, back, either, forth};
    constexpr std::array right{either, forth, either, back};
    constexpr double endless = std::numeric_limits<double>::infinity();

    // Ends are tested before the tables, as they have their own narrow limits. Index 2 is the
    // middle of either axis, so a pin that passes all three tests is at the centre and leaves the
    // wheel free.
    if (pin.isEnd()) return {-34, 34};
    if (pin.row != 2) return (pin.row < 2 ? above : below)[wheelPosition];
    if (pin.column != 2) return (pin.column < 2 ? left : right)[wheelPosition];
    return {-endless, endless};
}

}  // namespace tessark::room8
