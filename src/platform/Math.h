/*
 * Gives the canvas code plain values that are copied freely, with arithmetic that returns new
 * values rather than changing its operands, apart from the compound assignments. The `==`
 * operators compare floats exactly, so computed results are better compared with
 * `Mathf::Approximately`. The `Lerp` functions do not limit `t`, whereas `Mathf::InverseLerp`
 * keeps its result within 0..1.
 */
#pragma once
// Small value types of the 2-D canvas: vectors, colours, rectangles and the usual scalar helpers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Multiplies axis by axis: (2, 3) scaled by (4, 5) is (8, 15).
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    // A `t` outside 0..1 extrapolates: from 0 to 10 on one axis, 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    // Drops z without any projection.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Linear RGBA, each channel 0..1.
struct Color {
    // A default colour is opaque white, which leaves the other colour unchanged under `operator*`.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: two alphas of 0.5 combine to 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Divides by 255 rather than 256 so that byte 255 becomes exactly 1; 51 becomes 0.2.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA"; false (and `out` untouched) for anything else.
    static bool TryParseHtml(std::string_view text, Color& out);
    // "#RRGGBBAA" in upper case.
    std::string ToHtml() const;
};

// An axis-aligned rectangle: `x`,`y` is the lower-left corner (y grows upwards, as on the canvas).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // All four edges count as inside, so two rectangles that touch both contain a point on their
    // shared edge. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. The ends may be in descending order: a = 10, b
// = 0, v = 4 gives -6 / -10 = 0.6.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance is 1e-5 for values up to 1 in size and grows with the larger one beyond that: near
// 1000 it is about 0.01.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
}  // namespace Mathf

}  // namespace Engine
