#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// Brings an angle into -180 to 180. Both ends stay as they are.
inline double wrapDegrees(double degrees) {
    const double rest = std::fmod(degrees, 360);
    return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }

    double length() const { return std::hypot(x, y); }

    /// Degrees clockwise from the x axis, -180 to 180.
    double angle() const { return toDegrees(std::atan2(y, x)); }

    /// With the fractions cut off, towards zero.
    Point truncated() const { return {std::trunc(x) + 0.0, std::trunc(y) + 0.0}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }
    static constexpr Rect everything() { return {-1e6, -1e6, 2e6, 2e6}; }

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point corner() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    double area() const { return empty() ? 0 : width * height; }

    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }

    /// The nearest point inside. A negative width or height reaches left or up from the corner.
    Point clamp(Point p) const {
        return {std::clamp(p.x, std::min(x, right()), std::max(x, right())),
                std::clamp(p.y, std::min(y, bottom()), std::max(y, bottom()))};
    }

    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect intersection(const Rect& r) const {
        const double left = std::max(x, r.x), top = std::max(y, r.y);
        return {left, top, std::max(0.0, std::min(right(), r.right()) - left),
                std::max(0.0, std::min(bottom(), r.bottom()) - top)};
    }

    Rect united(const Rect& r) const {
        if (empty() || r.empty()) return empty() ? r : *this;
        return between({std::min(x, r.x), std::min(y, r.y)},
                       {std::max(right(), r.right()), std::max(bottom(), r.bottom())});
    }
};

/// An affine map, as in SVG: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees) {
        const double sin = std::sin(toRadians(degrees)), cos = std::cos(toRadians(degrees));
        return {cos, sin, -sin, cos, 0, 0};
    }

    bool operator==(const Matrix&) const = default;

    /// Applies `m` first.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect operator*(const Rect& r) const {
        const Point centre = *this * r.centre();
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double determinant() const { return a * d - b * c; }
    bool upright() const { return b == 0 && c == 0; }

    /// The most that either axis is stretched.
    double magnification() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    /// A map that flattens the plane has no inverse: this one then sends every point out of reach.
    Matrix inverse() const {
        const double det = determinant();
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 1e7, 1e7};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace stage
