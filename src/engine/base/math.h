#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Quorvel {

using Vec2 = glm::vec2;
using std::int64_t;

inline constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Unclamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : T(from + (to - from) * t);
}

/// Eases from one value to the other as `u` runs from 0 to 1; `u` is clamped.
constexpr float SmoothStep(float from, float to, float u) {
    u = Clamp01(u);
    return Lerp(from, to, u * u * (3 - 2 * u));
}

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

/// A 2D transform: two axes and an origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 d = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    float Determinant() const { return x.x * y.y - y.x * x.y; }
    bool IsFlat() const { return std::abs(Determinant()) < 1e-24f; }

    /// The point that `Point` takes to `p`. A flat transform has none and gives (0, 0).
    Vec2 InversePoint(Vec2 p) const {
        if (IsFlat()) return {0, 0};
        p -= origin;
        return Vec2{p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y} / Determinant();
    }

    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 center = Point(rect.Center());
        const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                         std::abs(x.y * half.x) + std::abs(y.y * half.y)};
        return {center - reach, center + reach};
    }
};

} // namespace Quorvel
