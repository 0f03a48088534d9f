#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a step, with y pointing up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
};

/// Factors across and down. A single number scales both alike.
struct Scale {
    float x;
    float y;

    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float across, float down) : x(across), y(down) {}
    friend constexpr Scale operator*(Scale a, Scale b) { return {a.x * b.x, a.y * b.y}; }
};

/// An upright box. One without area holds no point and meets no other box.
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Box of(Size size) { return {0, 0, size.width, size.height}; }
    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return !(left < right && bottom < top); }
    constexpr bool contains(Point p) const {
        return !empty() && left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
    constexpr bool meets(const Box& other) const {
        return !empty() && !other.empty() && left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
    constexpr Box overlap(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Maps one space into another: where the two unit steps and the origin end up.
struct Transform {
    Point across{1, 0};
    Point up{0, 1};
    Point origin;

    /// Scales, turns clockwise by `degrees`, then moves to `at`, all around `pivot`.
    static Transform placing(Point at, Scale scale, float degrees, Point pivot) {
        const float cosine = degrees == 0 ? 1 : std::cos(radians(degrees));
        const float sine = degrees == 0 ? 0 : std::sin(radians(degrees));
        const Point across = Point{cosine, -sine} * scale.x;
        const Point up = Point{sine, cosine} * scale.y;
        return {across, up, at - across * pivot.x - up * pivot.y};
    }

    constexpr Point operator()(Point p) const { return origin + across * p.x + up * p.y; }

    /// The upright box around the mapped one.
    constexpr Box operator()(const Box& box) const {
        const Point corner = (*this)(Point{box.left, box.bottom});
        const Point a = across * box.width();
        const Point b = up * box.height();
        return {
            corner.x + std::min(a.x, 0.0f) + std::min(b.x, 0.0f), corner.y + std::min(a.y, 0.0f) + std::min(b.y, 0.0f),
            corner.x + std::max(a.x, 0.0f) + std::max(b.x, 0.0f), corner.y + std::max(a.y, 0.0f) + std::max(b.y, 0.0f)};
    }

    /// The point that maps to `p`. In a space scaled to nothing it is not a number, which no box holds.
    constexpr Point undo(Point p) const {
        const float area = across.x * up.y - across.y * up.x;
        if (area == 0)
            return {NAN, NAN};
        const Point step = p - origin;
        return {(step.x * up.y - step.y * up.x) / area, (step.y * across.x - step.x * across.y) / area};
    }

    constexpr bool upright() const { return across.y == 0 && up.x == 0; }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.across * inner.across.x + outer.up * inner.across.y,
                outer.across * inner.up.x + outer.up * inner.up.y, outer(inner.origin)};
    }
};

} // namespace engine
